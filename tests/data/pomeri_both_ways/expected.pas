program Primer(input,output);
begin
  if a > 0 then
  x := 1
  else
  begin
    if b > 0 then
    y := 1
    else
    y := 2;
  end;
end.






