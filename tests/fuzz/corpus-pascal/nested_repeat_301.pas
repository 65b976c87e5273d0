program p;
var a: boolean; x: integer;
begin
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
repeat
x := 1
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
until a
end.
