program Primer(input,output);
begin
  a := 0;
  if a > 4 then
  begin
  end
  else
  b := 2;
end.


