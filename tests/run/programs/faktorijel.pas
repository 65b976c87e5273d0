program Faktorijel;

function fakt(n: integer): longint;
var
  i: integer;
  r: longint;
begin
  r := 1;
  for i := 2 to n do
    r := r * i;
  fakt := r;
end;

var k: integer;

begin
  for k := 0 to 10 do
    writeln(k:2, '! = ', fakt(k));
end.
