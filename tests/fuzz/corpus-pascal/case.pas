program Primer(input,output);
begin
  readln(k);
  case k of
  1:
  begin
    writeln('jedan');
    k := 0;
    writeln('dva ili tri');
    k := -1.
