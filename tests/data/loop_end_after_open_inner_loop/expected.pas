program Primer(input,output);
begin
  while w do
  begin
    a;
    for f do
    begin
      x;
    end.
