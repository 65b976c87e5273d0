program Primer(input,output);
begin
  x := 1;
end.
