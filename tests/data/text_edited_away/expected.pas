program Primer(input,output);
procedure ;
begin
end;
begin
  while  do
  i := i + 1;
end.


