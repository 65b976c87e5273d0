program Primer(input,output);
function kvadrat(x: real): real;
begin
  kvadrat := x * x;
end;
procedure crtaj(n: integer)
var i: integer
begin
  for i := 1 to n do
  writeln('*');
end;
begin
  crtaj(5);
end.


