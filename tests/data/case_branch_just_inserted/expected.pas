program Primer(input,output);
begin
  readln(k);
  case k of
  1:
  begi.
