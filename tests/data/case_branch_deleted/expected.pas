program Primer(input,output);
procedure izbor; var i, k: integer;
begin
  for i := 1 to 3 do
  begin
    readln(k);
    case k of
    1:
    writeln('jedan');
    3:
    writeln('tri');
    end;
    writeln('kraj ', k);
  end;
end;
begin
  izbor;
end.




