program Primer(input,output);
begin
  readln(n);
  for i := 1 to n do
  begin
    while j < i do
    j := j + 1;
  end;
  repeat
    n := n - 1;
    if n = 3 then
    writeln('tri');
  until n <= 0;
end.




