program Primer(input,output);
procedure q;
begin
end;
begin
  while i < 3 do
  i := i + 1;
  if i > 0 then
  j := 1
  else
  j := 2;
  writeln(j);
end.






