program Primer(input,output);
begin
  while a do
  begin
    for i := 1 to 3 do
    begin
      if b then
      begin
        if c then
        begin
          repeat
            case k of
            1:
            begin
              x.
