program Primer(input,output);
procedure p;
begin
  while i < 3 do
  i := i + 2;
end;
begin
  p;
end.


