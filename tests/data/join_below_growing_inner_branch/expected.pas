program Primer(input,output);
begin
  if c1 then
  begin
    a;
    if c then
    z
    else
    begin
      n;
    end.


