program p;
var a: boolean; x: integer;
begin
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
case x of 1:
x := 1
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
; 2: end
end.
