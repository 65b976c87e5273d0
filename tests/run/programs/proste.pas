program Proste;
  var
    n, d, broj: integer;
    prost: boolean;

  function jeProst(x: integer): boolean;
    var d: integer;
        p: boolean;
  begin
    p := x > 1;
    d := 2;
    while p and (d * d <= x) do
    begin
      if x mod d = 0 then p := false;
      d := d + 1
    end;
    jeProst := p
  end;

begin
  readln(n);
  broj := 0;
  d := 2;
  while broj < n do
    begin
      prost := jeProst(d);
      if prost then
        begin
          write(d, ' ');
          broj := broj + 1;
        end;
      d := d + 1;
    end;
  writeln
end.
