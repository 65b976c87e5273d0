program Primer(input,output);
begin
  readln(a, b);
  if a > b then
  m := a
  else
  begin
    m := b;
    r := 2;
  end;
  writeln(m);
end.


