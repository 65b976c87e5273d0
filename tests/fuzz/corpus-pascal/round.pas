program Primer(input,output);
function f: integer;
begin
  a := 1;
  b;
  a := 1;
  b;
  readln(a := 1);
  readln(b);
  writeln(a := 1);
  writeln(b);
  a := 1;
  b;
  if a := 1
  b then
  begin
    a := 1;
    b;
  end;
  if a := 1
  b then
  begin
    a := 1;
    b;
    writeln(a := 1);
    writeln(b);
    while a := 1
    b do
    begin
      a := 1;
      b;
    end;
    for a := 1
    b do
    begin
      readln(a := 1);
      readln(b);
    end;
    repeat
      a := 1;
      b;
    until y
          zz;
    p := q + r;
    s;
    readln(p := q + r);
    readln(s);
    writeln(p := q + r);
    writeln(s);
    if p := q + r
    s then
    begin
    end
    else
    begin
      if p := q + r
      s then
      begin
        while p := q + r
        s do
        begin
          for p := q + r
          s do
          begin
            repeat
              a := 1;
              b;
              readln(a := 1);
              readln(b);
              if k then
              begin
              end
              else
              begin
                for k do
                begin
                  writeln(k);
                  k;
                  a := 1;
                  b;
                  readln(a := 1);
                  readln(b);
                  writeln(a := 1);
                  writeln(b);
                  a := 1;
                  b;
                  if a := 1
                  b then
                  begin
                    a := 1;
                    b;
                  end;
                  if a := 1
                  b then
                  begin
                    a := 1;
                    b;
                    writeln(a := 1);
                    writeln(b);
                    while a := 1
                    b do
                    begin
                      a := 1;
                      b;
                    end;
                    for a := 1
                    b do
                    begin
                      readln(a := 1);
                      readln(b);
                    end;
                    repeat
                      a := 1;
                      b;
                    until y
                          zz;
                    p := q + r;
                    s;
                    readln(p := q + r);
                    readln(s);
                    writeln(p := q + r);
                    writeln(s);
                    if p := q + r
                    s then
                    begin
                    end
                    else
                    begin
                      if p := q + r
                      s then
                      begin
                        while p := q + r
                        s do
                        begin
                          for p := q + r
                          s do
                          begin
                            repeat
                              a := 1;
                              b;
                              repeat
                                if k then
                                begin
                                end
                                else
                                begin
                                  for k do
                                  begin
                                    writeln(k);
                                    k;
                                    repeat
                                      if k then
                                      begin
                                        readln(k);
                                        while k do
                                        begin
                                          while k do
                                          begin
                                            if k then
                                            begin
                                              readln(k);
                                              while k do
                                              begin
                                                while k do
                                                begin
                                                  writeln(a := 1);
                                                  writeln(b);
                                                  a := 1;
                                                  b;
                                                  if a := 1
                                                  b then
                                                  begin
                                                    a := 1;
                                                    b;
                                                  end;
                                                  if a := 1
                                                  b then
                                                  begin
                                                    a := 1;
                                                    b;
                                                    writeln(a := 1);
                                                    writeln(b);
                                                    while a := 1
                                                    b do
                                                    begin
                                                      a := 1;
                                                      b;
                                                    end;
                                                    for a := 1
                                                    b do
                                                    begin
                                                      readln(a := 1);
                                                      readln(b);
                                                    end;
                                                    repeat
                                                      a := 1;
                                                      b;
                                                    until a := 1
                                                          b;
                                                    case a := 1
                                                    b of
                                                    y
                                                    zz:
                                                    begin
                                                      p := q + r;
                                                      s;
                                                      readln(p := q + r);
                                                      readln(s);
                                                      writeln(p := q + r);
                                                      writeln(s);
                                                      if p := q + r
                                                      s then
                                                      begin
                                                      end
                                                      else
                                                      begin
                                                        if p := q + r
                                                        s then
                                                        begin
                                                          while p := q + r
                                                          s do
                                                          begin
                                                            for p := q + r
                                                            s do
                                                            begin
                                                              repeat
                                                                a := 1;
                                                                b;
                                                                case k of
                                                                y
                                                                zz:
                                                                begin
                                                                  p := q + r;
                                                                  s;
                                                                  readln(p := q + r);
                                                                  readln(s);
                                                                  writeln(p := q + r);
                                                                  writeln(s);
                                                                  if p := q + r
                                                                  s then
                                                                  begin
                                                                  end
                                                                  else
                                                                  begin
                                                                    if p := q + r
                                                                    s then
                                                                    begin
                                                                      while p := q + r
                                                                      s do
                                                                      begin
                                                                        for p := q + r
                                                                        s do
                                                                        begin
                                                                          repeat
                                                                            a := 1;
                                                                            b;
                                                                            case k of
procedure p(a: integer);
begin
  a := 1;
  b;
  a := 1;
  b;
  readln(a := 1);
  readln(b);
  writeln(a := 1);
  writeln(b);
  a := 1;
  b;
  if a := 1
  b then
  begin
    a := 1;
    b;
  end;
  if a := 1
  b then
  begin
    a := 1;
    b;
    writeln(a := 1);
    writeln(b);
    while a := 1
    b do
    begin
      a := 1;
      b;
    end;
    for a := 1
    b do
    begin
      readln(a := 1);
      readln(b);
    end;
    repeat
      a := 1;
      b;
    until y
          zz;
    p := q + r;
    s;
    readln(p := q + r);
    readln(s);
    writeln(p := q + r);
    writeln(s);
    if p := q + r
    s then
    begin
    end
    else
    begin
      if p := q + r
      s then
      begin
        while p := q + r
        s do
        begin
          for p := q + r
          s do
          begin
            repeat
              a := 1;
              b;
              readln(a := 1);
              readln(b);
              if k then
              begin
              end
              else
              begin
                for k do
                begin
                  writeln(k);
                  k;
                  a := 1;
                  b;
                  readln(a := 1);
                  readln(b);
                  writeln(a := 1);
                  writeln(b);
                  a := 1;
                  b;
                  if a := 1
                  b then
                  begin
                    a := 1;
                    b;
                  end;
                  if a := 1
                  b then
                  begin
                    a := 1;
                    b;
                    writeln(a := 1);
                    writeln(b);
                    while a := 1
                    b do
                    begin
                      a := 1;
                      b;
                    end;
                    for a := 1
                    b do
                    begin
                      readln(a := 1);
                      readln(b);
                    end;
                    repeat
                      a := 1;
                      b;
                    until y
                          zz;
                    p := q + r;
                    s;
                    readln(p := q + r);
                    readln(s);
                    writeln(p := q + r);
                    writeln(s);
                    if p := q + r
                    s then
                    begin
                    end
                    else
                    begin
                      if p := q + r
                      s then
                      begin
                        while p := q + r
                        s do
                        begin
                          for p := q + r
                          s do
                          begin
                            repeat
                              a := 1;
                              b;
                              repeat
                                if k then
                                begin
                                end
                                else
                                begin
                                  for k do
                                  begin
                                    writeln(k);
                                    k;
                                    repeat
                                      if k then
                                      begin
                                        readln(k);
                                        while k do
                                        begin
                                          while k do
                                          begin
                                            if k then
                                            begin
                                              readln(k);
                                              while k do
                                              begin
                                                while k do
                                                begin
                                                  writeln(a := 1);
                                                  writeln(b);
                                                  a := 1;
                                                  b;
                                                  if a := 1
                                                  b then
                                                  begin
                                                    a := 1;
                                                    b;
                                                  end;
                                                  if a := 1
                                                  b then
                                                  begin
                                                    a := 1;
                                                    b;
                                                    writeln(a := 1);
                                                    writeln(b);
                                                    while a := 1
                                                    b do
                                                    begin
                                                      a := 1;
                                                      b;
                                                    end;
                                                    for a := 1
                                                    b do
                                                    begin
                                                      readln(a := 1);
                                                      readln(b);
                                                    end;
                                                    repeat
                                                      a := 1;
                                                      b;
                                                    until y
                                                          zz;
                                                    p := q + r;
                                                    s;
                                                    readln(p := q + r);
                                                    readln(s);
                                                    writeln(p := q + r);
                                                    writeln(s);
                                                    if p := q + r
                                                    s then
                                                    begin
                                                    end
                                                    else
                                                    begin
                                                      if p := q + r
                                                      s then
                                                      begin
                                                        while p := q + r
                                                        s do
                                                        begin
                                                          for p := q + r
                                                          s do
                                                          begin
                                                            repeat
                                                              a := 1;
                                                              b;
                                                              a := 1;
                                                              case k of
                                                              y
                                                              zz:
                                                              begin
                                                                p := q + r;
                                                                s;
                                                                readln(p := q + r);
                                                                readln(s);
                                                                writeln(p := q + r);
                                                                writeln(s);
                                                                if p := q + r
                                                                s then
                                                                begin
                                                                end
                                                                else
                                                                begin
                                                                  if p := q + r
                                                                  s then
                                                                  begin
                                                                    while p := q + r
                                                                    s do
                                                                    begin
                                                                      for p := q + r
                                                                      s do
                                                                      begin
                                                                        repeat
                                                                          a := 1;
                                                                          b;
                                                                          case k of
begin
  a := 1;
  b;
  a := 1;
  b;
  readln(a := 1);
  readln(b);
  writeln(a := 1);
  writeln(b);
  a := 1;
  b;
  if a := 1
  b then
  begin
    a := 1;
    b;
  end;
  if a := 1
  b then
  begin
    a := 1;
    b;
    writeln(a := 1);
    writeln(b);
    while a := 1
    b do
    begin
      a := 1;
      b;
    end;
    for a := 1
    b do
    begin
      readln(a := 1);
      readln(b);
    end;
    repeat
      a := 1;
      b;
    until y
          zz;
    p := q + r;
    s;
    readln(p := q + r);
    readln(s);
    writeln(p := q + r);
    writeln(s);
    if p := q + r
    s then
    begin
    end
    else
    begin
      if p := q + r
      s then
      begin
        while p := q + r
        s do
        begin
          for p := q + r
          s do
          begin
            repeat
              a := 1;
              b;
              readln(a := 1);
              readln(b);
              if k then
              begin
              end
              else
              begin
                for k do
                begin
                  writeln(k);
                  k;
                  a := 1;
                  b;
                  readln(a := 1);
                  readln(b);
                  writeln(a := 1);
                  writeln(b);
                  a := 1;
                  b;
                  if a := 1
                  b then
                  begin
                    a := 1;
                    b;
                  end;
                  if a := 1
                  b then
                  begin
                    a := 1;
                    b;
                    writeln(a := 1);
                    writeln(b);
                    while a := 1
                    b do
                    begin
                      a := 1;
                      b;
                    end;
                    for a := 1
                    b do
                    begin
                      readln(a := 1);
                      readln(b);
                    end;
                    repeat
                      a := 1;
                      b;
                    until y
                          zz;
                    p := q + r;
                    s;
                    readln(p := q + r);
                    readln(s);
                    writeln(p := q + r);
                    writeln(s);
                    if p := q + r
                    s then
                    begin
                    end
                    else
                    begin
                      if p := q + r
                      s then
                      begin
                        while p := q + r
                        s do
                        begin
                          for p := q + r
                          s do
                          begin
                            repeat
                              a := 1;
                              b;
                              repeat
                                if k then
                                begin
                                end
                                else
                                begin
                                  for k do
                                  begin
                                    writeln(k);
                                    k;
                                    repeat
                                      if k then
                                      begin
                                        readln(k);
                                        while k do
                                        begin
                                          while k do
                                          begin
                                            if k then
                                            begin
                                              readln(k);
                                              while k do
                                              begin
                                                while k do
                                                begin
                                                  writeln(a := 1);
                                                  writeln(b);
                                                  a := 1;
                                                  b;
                                                  if a := 1
                                                  b then
                                                  begin
                                                    a := 1;
                                                    b;
                                                  end;
                                                  if a := 1
                                                  b then
                                                  begin
                                                    a := 1;
                                                    b;
                                                    writeln(a := 1);
                                                    writeln(b);
                                                    while a := 1
                                                    b do
                                                    begin
                                                      a := 1;
                                                      b;
                                                    end;
                                                    for a := 1
                                                    b do
                                                    begin
                                                      readln(a := 1);
                                                      readln(b);
                                                    end;
                                                    repeat
                                                      a := 1;
                                                      b;
                                                    until a := 1
                                                          b;
                                                    case a := 1
                                                    b of
                                                    y
                                                    zz:
                                                    begin
                                                      p := q + r;
                                                      s;
                                                      readln(p := q + r);
                                                      readln(s);
                                                      writeln(p := q + r);
                                                      writeln(s);
                                                      if p := q + r
                                                      s then
                                                      begin
                                                      end
                                                      else
                                                      begin
                                                        if p := q + r
                                                        s then
                                                        begin
                                                          while p := q + r
                                                          s do
                                                          begin
                                                            for p := q + r
                                                            s do
                                                            begin
                                                              repeat
                                                                a := 1;
                                                                b;
                                                                case k of
                                                                y
                                                                zz:
                                                                begin
                                                                  p := q + r;
                                                                  s;
                                                                  readln(p := q + r);
                                                                  readln(s);
                                                                  writeln(p := q + r);
                                                                  writeln(s);
                                                                  if p := q + r
                                                                  s then
                                                                  begin
                                                                  end
                                                                  else
                                                                  begin
                                                                    if p := q + r
                                                                    s then
                                                                    begin
                                                                      while p := q + r
                                                                      s do
                                                                      begin
                                                                        for p := q + r
                                                                        s do
                                                                        begin
                                                                          repeat
                                                                            a := 1;
                                                                            b;
                                                                            case k o.
