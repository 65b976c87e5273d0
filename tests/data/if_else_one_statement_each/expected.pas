program Primer(input,output);
begin
  if a > b then
  m := a
  else
  m := b;
end.




