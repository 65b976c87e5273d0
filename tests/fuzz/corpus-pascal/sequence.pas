program Primer(input,output);
begin
  readln(n);
  s := 0;
  i := 1;
  racunaj(n, s);
  writeln(s);
end.
