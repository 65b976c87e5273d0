program Primer(input,output);
function F: integer;
begin
  F := 1;
procedure P(q);
begin
  if q then
  begin
    r;
begin
  if a > 0 then
  begin
    if b > 0 then
    begin
      z := 3;
      x := 1;
    end
    else
    begin
      writeln(y);
      while i < 3 do
      readln(i);
    end;
    posle.


