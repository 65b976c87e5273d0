program Primer(input,output);
begin
  x := 100;
  y := 0;
  while x > 1 do
  x := x - ostatak(x, 7) - 2;
  writeln(x);
end.


