program NZD;
{ Najveci zajednicki delilac, Euklidovim algoritmom, parovi do para nula. }

function nzd(a, b: longint): longint;
var t: longint;
begin
  while b <> 0 do
  begin
    t := a mod b;
    a := b;
    b := t;
  end;
  nzd := a;
end;

var
  a, b: longint;
begin
  readln(a, b);
  while (a <> 0) or (b <> 0) do begin
    writeln('nzd(', a, ', ', b, ') = ', nzd(a, b));
    readln(a, b);
  end;
end.
