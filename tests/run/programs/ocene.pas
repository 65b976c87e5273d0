program Ocene;
(* Ocena iz broja poena, lanac else-if i case sa vise oznaka. *)
var poeni, ocena: integer;
begin
  repeat
    readln(poeni);
    if poeni < 0 then
      writeln('kraj')
    else if poeni < 51 then ocena := 5
    else if poeni < 61 then ocena := 6
    else if poeni < 71 then
      ocena := 7
    else if poeni < 81 then begin
      ocena := 8
    end
    else
      ocena := 10;
    if poeni >= 0 then
    begin
      case ocena of
        5: writeln(poeni, ': nije polozio');
        6, 7: writeln(poeni, ': dovoljno ili dobro');
        8, 9, 10:
          begin
            write(poeni, ': ');
            writeln('odlicno')
          end;
      end;
    end;
  until poeni < 0;
end.
