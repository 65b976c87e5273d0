program Tablica;
{ Tablica mnozenja i zbir cifara, ugnezdene petlje. }
var i, j, n, zbir: integer;

function zbirCifara(x: integer): integer;
  var s: integer;
begin
  s := 0;
  repeat
    s := s + x mod 10;
    x := x div 10;
  until x = 0;
  zbirCifara := s;
end;

begin
  for i := 1 to 5 do begin
    for j := 1 to 5 do
      write(i * j:4);
    writeln
  end;
  n := 98765;
  zbir := zbirCifara(n);
  writeln('zbir cifara ', n, ' je ', zbir);
end.
