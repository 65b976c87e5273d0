program Zamena;

const N = 6;

type Niz = array[1..N] of integer;

var a: Niz;
    i, j: integer;

procedure zameni(var x, y: integer);
var t: integer;
begin
  t := x; x := y; y := t
end;

procedure ispisi;
var k: integer;
begin
  for k := 1 to N do
    write(a[k], ' ');
  writeln;
end;

begin
  for i := 1 to N do
    readln(a[i]);
  ispisi;
  { mehurasto sortiranje }
  for i := 1 to N - 1 do
    for j := N downto i + 1 do
      if a[j] < a[j - 1] then
        zameni(a[j], a[j - 1]);
  ispisi;
end.
