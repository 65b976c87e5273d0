program Primer(input,output);
begin
  readln(a);
  readln(b);
  if a > b then
  begin
    m := a;
    if a > 0 then
    begin
      p := 1;
      p := 0;
    end
    else
    begin
      m := b;
      writeln(m).
