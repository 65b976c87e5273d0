program Primer(input,output);
procedure p;
begin
  q;
begin
  if x then
  begin
    y;
    z.
