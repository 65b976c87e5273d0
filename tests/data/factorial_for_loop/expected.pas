program Primer(input,output);
procedure faktorijel; var n, i, f: longint;
begin
  readln(n);
  f := 1;
  for i := 1 to n do
  f := f * i;
  writeln(f);
end;
begin
  faktorijel;
end.


