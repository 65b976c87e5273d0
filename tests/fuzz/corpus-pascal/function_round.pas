program Primer(input,output);
function f: integer;
begin
  while a do
  begin
    case b of
    c:
    begin
begi.
