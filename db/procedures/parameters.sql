-- Sale parameters: a seller's for a lottery (ven_lot) and for a special play (vendespec), a
-- lottery's for a special play (lotespec), and the house's own.
--
-- The three listings give every lottery or play, with nulls where there is no row: that is how
-- an editor reaches its first save. Rows are never made ahead, for a 0 would override the
-- lottery's value. The saving procedures leave keys and flags to the schema, and turn what it
-- refuses into a return value of 1.

CREATE FUNCTION valor_de_parametro(texto text) RETURNS numeric LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  valor numeric := numero_o_nulo(texto);
BEGIN
  IF valor IS NULL OR valor < 0 THEN
    RAISE invalid_text_representation USING MESSAGE = format('Valor no válido: %L', texto);
  END IF;
  RETURN valor;
END $$;

-- A commission rate or a tax, which is a percentage.
CREATE FUNCTION tasa_de_parametro(texto text) RETURNS numeric LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  valor numeric := valor_de_parametro(texto);
BEGIN
  IF NOT terminos_validos('{}', ARRAY[valor]) THEN
    RAISE invalid_text_representation USING MESSAGE = format('Porcentaje mayor de 100: %L', texto);
  END IF;
  RETURN valor;
END $$;

-- The six values that triples and terminals each have; the third is the commission.
CREATE FUNCTION valores_de_familia(VARIADIC textos text[])
RETURNS TABLE (minimo numeric, limite numeric, comision numeric, primero numeric, segundo numeric,
               tercero numeric)
LANGUAGE sql IMMUTABLE AS $$
  SELECT valor_de_parametro(textos[1]), valor_de_parametro(textos[2]), tasa_de_parametro(textos[3]),
         valor_de_parametro(textos[4]), valor_de_parametro(textos[5]), valor_de_parametro(textos[6])
$$;

-- A seller's parameters for a lottery.

-- The seller's editor hides his triple, digit and pair commissions and sends them as null: the
-- row keeps what it holds, which in a new row is null, so that the lottery's rate applies. A 0
-- would be a rate.
CREATE FUNCTION comision_guardada(texto text, guardada numeric) RETURNS numeric
LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN texto IS NULL THEN guardada ELSE tasa_de_parametro(texto) END
$$;

CREATE FUNCTION dspvenlot(xcodvendedor text)
RETURNS TABLE (cod_lot text, desc_lot text, lim_tri numeric, lim_ter numeric, lim_digito numeric,
               comi_tri numeric, comi_ter numeric, comi_digito numeric, p_tri_1 numeric,
               p_ter_1 numeric, p_ter_2 numeric, premio_digito numeric, comision_jefe numeric)
LANGUAGE sql STABLE AS $$
  SELECT l.cod_lot, l.desc_lot, p.lim_tri, p.lim_ter, p.lim_digito, p.comi_tri, p.comi_ter,
         p.comi_digito, p.p_tri_1, p.p_ter_1, p.p_ter_2, p.premio_digito, p.comision_jefe
  FROM vendedor_de(xcodvendedor) AS v (codigo)
  CROSS JOIN loterias l
  LEFT JOIN ven_lot p ON p.codvendedor = v.codigo AND p.cod_lot = l.cod_lot
  WHERE v.codigo IS NOT NULL
  ORDER BY l.cod_lot
$$;

CREATE FUNCTION busvendlote(xcodvendedor text, xcod_lot text) RETURNS SETOF ven_lot
LANGUAGE sql STABLE AS $$
  SELECT * FROM ven_lot
  WHERE codvendedor = (SELECT vendedor_de(xcodvendedor)) AND cod_lot = (SELECT loteria_de(xcod_lot))
$$;

-- Mode '1' adds, '2' modifies and '3' only reads the row.
CREATE FUNCTION actvendlote(
  t_codvendedor text, t_cod_lot text, t_minimo_tri text, t_minimo_ter text, t_lim_tri text,
  t_lim_ter text, t_comi_tri text, t_comi_ter text, t_p_tri_1 text, t_p_tri_2 text, t_p_tri_3 text,
  t_p_ter_1 text, t_p_ter_2 text, t_p_ter_3 text, t_montom_digito text, t_lim_digito text,
  t_comi_digito text, t_premio_digito text, t_lim_numa text, t_lim_numb text, t_montom_par text,
  t_comispar text, t_premiopar text, t_sencillo_par text, t_pagacomodin text, t_montocomodin text,
  t_comision_jefe text, t_tipode_pago text, t_modousos text, t_impuesto text,
  xoperador text DEFAULT NULL, OUT return_value integer, OUT filas refcursor)
LANGUAGE plpgsql AS $$
DECLARE
  xvendedor text := vendedor_de(t_codvendedor);
  xloteria text := loteria_de(t_cod_lot);
BEGIN
  return_value := 0;
  IF t_modousos = '3' THEN
    OPEN filas FOR SELECT * FROM busvendlote(xvendedor, xloteria);
    RETURN;
  ELSIF t_modousos = '1' THEN
    INSERT INTO ven_lot (codvendedor, cod_lot) VALUES (xvendedor, xloteria);
  END IF;

  UPDATE ven_lot SET
    minimo_tri = valor_de_parametro(t_minimo_tri), lim_tri = valor_de_parametro(t_lim_tri),
    comi_tri = comision_guardada(t_comi_tri, comi_tri), p_tri_1 = valor_de_parametro(t_p_tri_1),
    p_tri_2 = valor_de_parametro(t_p_tri_2), p_tri_3 = valor_de_parametro(t_p_tri_3),
    (minimo_ter, lim_ter, comi_ter, p_ter_1, p_ter_2, p_ter_3) = (
      SELECT * FROM valores_de_familia(t_minimo_ter, t_lim_ter, t_comi_ter, t_p_ter_1, t_p_ter_2,
                                       t_p_ter_3)),
    montom_digito = valor_de_parametro(t_montom_digito),
    lim_digito = valor_de_parametro(t_lim_digito),
    comi_digito = comision_guardada(t_comi_digito, comi_digito),
    premio_digito = valor_de_parametro(t_premio_digito),
    lim_numa = valor_de_parametro(t_lim_numa), lim_numb = valor_de_parametro(t_lim_numb),
    montom_par = valor_de_parametro(t_montom_par), comispar = comision_guardada(t_comispar, comispar),
    premiopar = valor_de_parametro(t_premiopar), sencillo_par = valor_de_parametro(t_sencillo_par),
    pagacomodin = t_pagacomodin, montocomodin = valor_de_parametro(t_montocomodin),
    comision_jefe = tasa_de_parametro(t_comision_jefe), tipode_pago = t_tipode_pago,
    impuesto = tasa_de_parametro(t_impuesto)
  WHERE codvendedor = xvendedor AND cod_lot = xloteria AND t_modousos IN ('1', '2');
  IF NOT FOUND THEN
    RAISE no_data_found;
  END IF;
  PERFORM registrar_uso(xoperador, accion_del_modo(t_modousos),
                        format('Parámetros del vendedor %s en %s', xvendedor, xloteria));
EXCEPTION WHEN data_exception OR integrity_constraint_violation OR no_data_found THEN
  return_value := 1;
END $$;

-- A seller's parameters for a special play of a lottery.

CREATE FUNCTION dspvendespec(xcodvendedor text, xespecial text)
RETURNS TABLE (cod_lot text, desc_lot text, lim_tri numeric, lim_ter numeric, comi_tri numeric,
               comi_ter numeric, p_tri_1 numeric, p_ter_1 numeric, p_ter_2 numeric,
               comision_jefe numeric)
LANGUAGE sql STABLE AS $$
  SELECT l.cod_lot, l.desc_lot, p.lim_tri, p.lim_ter, p.comi_tri, p.comi_ter, p.p_tri_1, p.p_ter_1,
         p.p_ter_2, p.comision_jefe
  FROM vendedor_de(xcodvendedor) AS v (codigo)
  CROSS JOIN especial_de(xespecial) AS e (codigo)
  CROSS JOIN loterias l
  LEFT JOIN vendespec p
    ON p.codvendedor = v.codigo AND p.cod_lot = l.cod_lot AND p.especial = e.codigo
  WHERE v.codigo IS NOT NULL AND e.codigo IS NOT NULL
  ORDER BY l.cod_lot
$$;

CREATE FUNCTION busvendlotespe(xcodvendedor text, xcod_lot text, xespecial text)
RETURNS SETOF vendespec LANGUAGE sql STABLE AS $$
  SELECT * FROM vendespec
  WHERE codvendedor = (SELECT vendedor_de(xcodvendedor)) AND cod_lot = (SELECT loteria_de(xcod_lot))
    AND especial = (SELECT especial_de(xespecial))
$$;

-- Mode '1' adds, '2' modifies and '3' only reads the row.
CREATE FUNCTION actvendjuges(
  t_codvendedor text, t_cod_lot text, t_especial text, t_minimo_tri text, t_minimo_ter text,
  t_lim_tri text, t_lim_ter text, t_comi_tri text, t_comi_ter text, t_p_tri_1 text, t_p_tri_2 text,
  t_p_tri_3 text, t_p_ter_1 text, t_p_ter_2 text, t_p_ter_3 text, t_tipode_pago text,
  comis_jefe text, t_modousos text, xoperador text DEFAULT NULL,
  OUT return_value integer, OUT filas refcursor)
LANGUAGE plpgsql AS $$
DECLARE
  xvendedor text := vendedor_de(t_codvendedor);
  xloteria text := loteria_de(t_cod_lot);
  xespecial text := especial_de(t_especial);
BEGIN
  return_value := 0;
  IF t_modousos = '3' THEN
    OPEN filas FOR SELECT * FROM busvendlotespe(xvendedor, xloteria, xespecial);
    RETURN;
  ELSIF t_modousos = '1' THEN
    INSERT INTO vendespec (codvendedor, cod_lot, especial) VALUES (xvendedor, xloteria, xespecial);
  END IF;

  UPDATE vendespec SET
    tipode_pago = t_tipode_pago, comision_jefe = tasa_de_parametro(comis_jefe),
    (minimo_tri, lim_tri, comi_tri, p_tri_1, p_tri_2, p_tri_3) = (
      SELECT * FROM valores_de_familia(t_minimo_tri, t_lim_tri, t_comi_tri, t_p_tri_1, t_p_tri_2,
                                       t_p_tri_3)),
    (minimo_ter, lim_ter, comi_ter, p_ter_1, p_ter_2, p_ter_3) = (
      SELECT * FROM valores_de_familia(t_minimo_ter, t_lim_ter, t_comi_ter, t_p_ter_1, t_p_ter_2,
                                       t_p_ter_3))
  WHERE codvendedor = xvendedor AND cod_lot = xloteria AND especial = xespecial
    AND t_modousos IN ('1', '2');
  IF NOT FOUND THEN
    RAISE no_data_found;
  END IF;
  PERFORM registrar_uso(xoperador, accion_del_modo(t_modousos), format(
    'Parámetros del vendedor %s en %s, jugada %s', xvendedor, xloteria, xespecial));
EXCEPTION WHEN data_exception OR integrity_constraint_violation OR no_data_found THEN
  return_value := 1;
END $$;

-- Sets one column in the rows that a seller already has; in vendespec, those of one special play.
CREATE FUNCTION actvenlotcol(xcodvendedor text, xcolumna text, xvalor text, xtabla text,
                             xespecial text DEFAULT NULL, xoperador text DEFAULT NULL,
                             OUT return_value integer)
LANGUAGE plpgsql AS $$
DECLARE
  tabla text := lower(xtabla);
  columna text := lower(xcolumna);
  comunes text[] :=
    '{lim_tri, lim_ter, comi_tri, comi_ter, p_tri_1, p_ter_1, p_ter_2, comision_jefe}'::text[];
  admitidas text[] := CASE tabla
    WHEN 'ven_lot' THEN comunes || '{lim_digito, comi_digito, premio_digito}'::text[]
    WHEN 'vendespec' THEN comunes END;
  cambiadas integer := 0;
BEGIN
  IF columna = ANY (admitidas) THEN
    EXECUTE format('UPDATE %I SET %I = $1 WHERE codvendedor = $2 %s', tabla, columna,
                   CASE tabla WHEN 'vendespec' THEN 'AND especial = $3' END)
    USING CASE WHEN columna LIKE 'comi%' THEN tasa_de_parametro(xvalor)
               ELSE valor_de_parametro(xvalor) END,
          vendedor_de(xcodvendedor), especial_de(xespecial);
    GET DIAGNOSTICS cambiadas = ROW_COUNT;
  END IF;
  IF cambiadas = 0 THEN
    RAISE no_data_found;
  END IF;
  PERFORM registrar_uso(xoperador, 'MODIFICAR', format(
    'Parámetros del vendedor %s: %s = %s', vendedor_de(xcodvendedor), columna, xvalor)
    || coalesce(', jugada ' || especial_de(xespecial), ''));
  return_value := 0;
EXCEPTION WHEN data_exception OR no_data_found THEN
  return_value := 1;
END $$;

-- A lottery's parameters for a special play.

CREATE FUNCTION dspparamlotespec(xcod_lot text)
RETURNS TABLE (especial text, desc_espec text, lim_tri numeric, lim_ter numeric, comi_tri numeric,
               comi_ter numeric, p_tri_1 numeric, p_ter_1 numeric, p_ter_2 numeric)
LANGUAGE sql STABLE AS $$
  SELECT j.especial, j.desc_espec, p.lim_tri, p.lim_ter, p.comi_tri, p.comi_ter, p.p_tri_1,
         p.p_ter_1, p.p_ter_2
  FROM loteria_de(xcod_lot) AS l (codigo)
  CROSS JOIN jugadas j
  LEFT JOIN lotespec p ON p.cod_lot = l.codigo AND p.especial = j.especial
  WHERE l.codigo IS NOT NULL
  ORDER BY j.especial
$$;

-- Mode 'A' adds, 'M' modifies and 'B' deletes, whether or not there is a row. A value of more than
-- six whole digits is an error.
CREATE FUNCTION parametroslotespec(
  xmodo text, cod_lot text, especial text, minimo_tri text, minimo_ter text, lim_tri text,
  lim_ter text, comi_tri text, comi_ter text, p_tri_1 text, p_tri_2 text, p_tri_3 text,
  p_ter_1 text, p_ter_2 text, p_ter_3 text, OUT return_value integer)
LANGUAGE plpgsql AS $$
#variable_conflict use_variable
DECLARE
  xloteria text := loteria_de(cod_lot);
  xespecial text := especial_de(especial);
BEGIN
  return_value := 0;
  IF xloteria IS NULL OR xespecial IS NULL THEN
    RAISE no_data_found;
  ELSIF xmodo = 'B' THEN
    DELETE FROM lotespec p WHERE p.cod_lot = xloteria AND p.especial = xespecial;
    RETURN;
  ELSIF xmodo = 'A' THEN
    INSERT INTO lotespec (cod_lot, especial) VALUES (xloteria, xespecial);
  END IF;

  PERFORM valor_de_parametro(valor)::numeric(9, 3)
  FROM unnest(ARRAY[minimo_tri, lim_tri, comi_tri, p_tri_1, p_tri_2, p_tri_3,
                    minimo_ter, lim_ter, comi_ter, p_ter_1, p_ter_2, p_ter_3]) valor;
  UPDATE lotespec p SET
    (minimo_tri, lim_tri, comi_tri, p_tri_1, p_tri_2, p_tri_3) = (
      SELECT * FROM valores_de_familia(minimo_tri, lim_tri, comi_tri, p_tri_1, p_tri_2, p_tri_3)),
    (minimo_ter, lim_ter, comi_ter, p_ter_1, p_ter_2, p_ter_3) = (
      SELECT * FROM valores_de_familia(minimo_ter, lim_ter, comi_ter, p_ter_1, p_ter_2, p_ter_3))
  WHERE p.cod_lot = xloteria AND p.especial = xespecial AND xmodo IN ('A', 'M');
  IF NOT FOUND THEN
    RAISE no_data_found;
  END IF;
EXCEPTION WHEN invalid_text_representation OR integrity_constraint_violation OR no_data_found THEN
  return_value := 1;
END $$;

-- The bulk adjustment.

-- What a column list and its list of quoted numbers ask for, as a row that is null elsewhere.
-- Neither text is ever executed.
CREATE FUNCTION ajuste_pedido(campos text, valores text) RETURNS ven_lot
LANGUAGE plpgsql STABLE AS $$
DECLARE
  columnas text[] := regexp_split_to_array(lower(btrim(campos)), '\s*,\s*');
  numeros text[] := ARRAY(SELECT (regexp_matches(valores, '''([^'']*)''', 'g'))[1]);
BEGIN
  IF (columnas <@ '{lim_numa, lim_ter, montom_par, minimo_ter, comispar, sencillo_par, p_ter_1}'
      AND valores ~ '^\s*''[^'']*''(\s*,\s*''[^'']*'')*\s*$'
      AND cardinality(columnas) = cardinality(numeros)) IS NOT TRUE THEN
    RAISE invalid_parameter_value;
  END IF;
  RETURN jsonb_populate_record(NULL::ven_lot, (
    SELECT jsonb_object_agg(columna, CASE columna WHEN 'comispar' THEN tasa_de_parametro(numero)
                                                  ELSE valor_de_parametro(numero) END)
    FROM unnest(columnas, numeros) AS pedido (columna, numero)));
END $$;

-- Sets the columns for every pair of those sellers and lotteries that still exist. A pair without
-- a row gets one with the terms it was selling on. `cadenaajuste` only repeats the two lists.
CREATE FUNCTION ajustaparametros_animales(vendedores text, loterias text, cadenaajuste text,
                                          campos text, valores text, xoperador text DEFAULT NULL,
                                          OUT return_value integer)
LANGUAGE plpgsql AS $$
DECLARE
  a ven_lot;
  pares integer;
BEGIN
  IF length(vendedores) % 5 <> 0 OR length(loterias) % 3 <> 0 THEN
    RAISE invalid_parameter_value;
  END IF;
  a := ajuste_pedido(campos, valores);
  a.comi_ter := a.comispar;  -- an animal is a terminal, and this is the rate that it earns

  INSERT INTO ven_lot AS p (
    codvendedor, cod_lot, lim_numa, lim_ter, montom_par, minimo_ter, comispar, comi_ter,
    sencillo_par, p_ter_1, p_ter_2, p_ter_3, lim_numb, premiopar,
    lim_tri, comi_tri, minimo_tri, p_tri_1, p_tri_2, p_tri_3,
    lim_digito, premio_digito, comi_digito, montom_digito, pagacomodin, montocomodin,
    comision_jefe, tipode_pago, impuesto)
  SELECT v.codvendedor, l.cod_lot, coalesce(a.lim_numa, l.lim_numa), coalesce(a.lim_ter, l.lim_ter),
         coalesce(a.montom_par, l.montom_par), coalesce(a.minimo_ter, l.minimo_ter),
         coalesce(a.comispar, l.comispar), tasa_de_comision('Te', l, a, NULL, NULL),
         coalesce(a.sencillo_par, l.sencillo_par), coalesce(a.p_ter_1, l.p_ter_1),
         l.p_ter_2, l.p_ter_3, l.lim_numb, l.premiopar,
         l.lim_tri, l.comi_tri, l.minimo_tri, l.p_tri_1, l.p_tri_2, l.p_tri_3,
         l.lim_digito, l.premio_digito, l.comi_digito, l.montom_digito, l.pagacomodin,
         l.montocomodin, v.comision_jefe, v.tipode_pago, v.impuesto
  FROM vendedor v, loterias l
  WHERE upper(v.codvendedor) = ANY (ARRAY(SELECT upper(partir_codigos(vendedores, 5))))
    AND upper(l.cod_lot) = ANY (ARRAY(SELECT upper(partir_codigos(loterias, 3))))
  ORDER BY v.codvendedor, l.cod_lot  -- two adjustments at once lock in the same order
  ON CONFLICT (codvendedor, cod_lot) DO UPDATE SET
    lim_numa = coalesce(a.lim_numa, p.lim_numa), lim_ter = coalesce(a.lim_ter, p.lim_ter),
    montom_par = coalesce(a.montom_par, p.montom_par),
    minimo_ter = coalesce(a.minimo_ter, p.minimo_ter),
    comispar = coalesce(a.comispar, p.comispar), comi_ter = coalesce(a.comi_ter, p.comi_ter),
    sencillo_par = coalesce(a.sencillo_par, p.sencillo_par),
    p_ter_1 = coalesce(a.p_ter_1, p.p_ter_1);
  GET DIAGNOSTICS pares = ROW_COUNT;
  IF pares = 0 THEN
    RAISE no_data_found;
  END IF;
  PERFORM registrar_uso(xoperador, 'MODIFICAR', format(
    'Ajuste de parámetros en %s filas: %s = %s', pares, campos, valores));
  return_value := 0;
EXCEPTION WHEN data_exception OR no_data_found THEN
  return_value := 1;
END $$;

-- The house's own parameters.

CREATE FUNCTION dsppb()
RETURNS TABLE (msgticket text, tiempo_anula integer, name_banca text, tasa_venta numeric,
               tasa_premio numeric, montom numeric)
LANGUAGE sql STABLE AS $$
  SELECT p.msgticket, p.tiempo_anula, p.name_banca, p.tasa_venta, p.tasa_premio, p.montom
  FROM parametros_banca p
$$;

CREATE FUNCTION valor_de_parametro_opcional(texto text) RETURNS numeric LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN NOT en_blanco(texto) THEN valor_de_parametro(texto) END
$$;

CREATE FUNCTION tasa_de_parametro_opcional(texto text) RETURNS numeric LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN NOT en_blanco(texto) THEN tasa_de_parametro(texto) END
$$;

-- Its caller reads no return value, so every refusal is an error.
CREATE FUNCTION actparam(xmsgticket text, xtiempo_anula text, xname_banca text, xtasa_venta text,
                         xtasa_premio text, xmontom text, xoperador text DEFAULT NULL,
                         OUT return_value integer)
LANGUAGE plpgsql AS $$
DECLARE
  minutos numeric := valor_de_parametro_opcional(xtiempo_anula);
BEGIN
  IF minutos <> trunc(minutos) THEN
    RAISE invalid_parameter_value USING MESSAGE = 'Los minutos de anulación deben ser enteros';
  END IF;
  INSERT INTO parametros_banca (msgticket, tiempo_anula, name_banca, tasa_venta, tasa_premio, montom)
  VALUES (xmsgticket, minutos, xname_banca, tasa_de_parametro_opcional(xtasa_venta),
          tasa_de_parametro_opcional(xtasa_premio), valor_de_parametro_opcional(xmontom))
  ON CONFLICT (unica) DO UPDATE SET
    msgticket = excluded.msgticket, tiempo_anula = excluded.tiempo_anula,
    name_banca = excluded.name_banca, tasa_venta = excluded.tasa_venta,
    tasa_premio = excluded.tasa_premio, montom = excluded.montom;
  PERFORM registrar_uso(xoperador, 'MODIFICAR', 'Parámetros de la banca');
  return_value := 0;
END $$;
