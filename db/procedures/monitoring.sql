-- Number blocks and the monitors of sales and risk.

CREATE FUNCTION dspjugadase() RETURNS SETOF jugadas
LANGUAGE sql STABLE AS $$ SELECT * FROM jugadas ORDER BY especial $$;

-- The last two columns are the bare codes of the two before them.
CREATE FUNCTION dspbloqueados()
RETURNS TABLE (cod_lot text, desc_lot text, numero_bloq text, monto_bloq text, desc_jugada text,
               desc_espec text, jugada text, especial text)
LANGUAGE sql STABLE AS $$
  SELECT b.cod_lot, l.desc_lot, b.numero_bloq, b.monto_bloq,
         concat_ws(' - ', b.jugada, CASE b.jugada WHEN '*' THEN 'Todas' ELSE d.desc_jugada END),
         concat_ws(' - ', b.especial, j.desc_espec), b.jugada, b.especial
  FROM bloqueos b
  JOIN loterias l USING (cod_lot)
  LEFT JOIN jugadas j ON j.especial = b.especial
  LEFT JOIN jugadeta d ON d.especial = b.especial AND d.jugada = b.jugada
  ORDER BY b.cod_lot, b.numero_bloq, b.especial, b.jugada
$$;

-- Mode '1' blocks a number in each lottery of the list ('*' for all), replacing the amount of a
-- block already there; '2' deletes the block of one lottery.
CREATE FUNCTION actbloqueados(xmodo text, xnumero text, xmonto text, xjugada text, xespecial text,
                              xmodonumero text, xloterias text, OUT return_value integer)
LANGUAGE plpgsql AS $$
DECLARE
  numero text := upper(btrim(xnumero));
  limite text := btrim(xmonto);
  elegidas text[] := CASE WHEN xloterias = '*' THEN ARRAY(SELECT cod_lot::text FROM loterias)
    ELSE ARRAY(SELECT DISTINCT loteria_de(codigo) FROM partir_codigos(xloterias, 3) codigo) END;
BEGIN
  xjugada := coalesce(rtrim(xjugada), '');
  xespecial := coalesce(rtrim(xespecial), '');
  IF xmodo = '1' AND numero <> '' AND array_position(elegidas, NULL) IS NULL
     AND limite ~ '^[0-9.]{1,10}$' AND numero_o_nulo(limite) IS NOT NULL THEN
    xespecial := coalesce(especial_de(xespecial), xespecial);
    INSERT INTO bloqueos (cod_lot, numero_bloq, monto_bloq, jugada, especial, modonumero)
    SELECT loteria, numero, limite, coalesce(detalle_de(xespecial, xjugada), xjugada), xespecial,
           xmodonumero
    FROM unnest(elegidas) loteria ORDER BY loteria
    ON CONFLICT (cod_lot, numero_bloq, jugada, especial) DO UPDATE
    SET monto_bloq = excluded.monto_bloq, modonumero = excluded.modonumero;
  ELSIF xmodo = '2' THEN
    DELETE FROM bloqueos
    WHERE cod_lot = loteria_de(xloterias) AND upper(numero_bloq) = numero
      AND upper(jugada) = upper(xjugada) AND upper(especial) = upper(xespecial);
  END IF;
  return_value := CASE WHEN FOUND THEN 0 ELSE 1 END;
END $$;

CREATE FUNCTION desbloqueados(OUT return_value integer) LANGUAGE sql AS $$
  DELETE FROM bloqueos;
  SELECT 0
$$;

-- What a lottery's accumulation table holds for a date, highest first. The play types are
-- '1' triples, '2' terminals, '3' special terminals, '4' special triples and '5' digits. A blank
-- seller means all. Numbers whose sales were all voided are left out.
CREATE FUNCTION sumas_acumuladas(xcod_lot text, xfecha date, xtipo text, xvendedor text)
RETURNS TABLE (numero_normal text, especial text, jugada text, monto_digito numeric,
               monto_normal numeric, montoespecial numeric, desc_jugada text)
LANGUAGE plpgsql STABLE AS $$
DECLARE
  tabla text := tabla_acumulado(loteria_de(xcod_lot));
  columna text := CASE WHEN xtipo IN ('1', '2') THEN 'monto_normal'
                       WHEN xtipo IN ('3', '4') THEN 'montoespecial'
                       WHEN xtipo = '5' THEN 'monto_digito' END;
BEGIN
  IF columna IS NULL OR to_regclass(quote_ident(tabla)) IS NULL THEN
    RETURN;
  END IF;
  RETURN QUERY EXECUTE format($q$
    SELECT s.*, coalesce(j.desc_jugada, '')::text
    FROM (SELECT numero_normal::text, coalesce(especial::text, '') AS especial,
                 coalesce(jugada::text, '') AS jugada,
                 coalesce(sum(monto_digito), 0) AS monto_digito,
                 coalesce(sum(monto_normal), 0) AS monto_normal,
                 coalesce(sum(montoespecial), 0) AS montoespecial
          FROM %1$I
          WHERE fecha_acumulas = $1::char(10) AND %2$I <> 0 AND length(numero_normal) = $2
            AND ($3 = '' OR upper(codvendedor) = $3)
          GROUP BY 1, 2, 3) s
    LEFT JOIN jugadeta j
      ON upper(j.especial) = upper(s.especial) AND upper(j.jugada) = upper(s.jugada)
    WHERE s.%2$I > 0
    ORDER BY s.%2$I DESC, 1, 2, 3$q$, tabla, columna)
  USING to_char(xfecha, 'DD/MM/YYYY'),
        CASE WHEN xtipo IN ('2', '3') THEN 2 ELSE 3 END,  -- a digit is stored as '**7'
        upper(btrim(coalesce(xvendedor, '')));
END $$;

-- The lines that a lottery sold on a date, of one seller or, when empty, of all.
CREATE FUNCTION lineas_de_loteria(xcod_lot text, xfecha date, xvendedor text)
RETURNS SETOF tickdeta LANGUAGE sql STABLE AS $$
  SELECT * FROM tickdeta
  WHERE fechaticket = xfecha AND cod_lot = xcod_lot AND NOT anulada
    AND (xvendedor = '' OR vendedor = xvendedor)
$$;

-- Those that count on the animals of one draw. A combo belongs to no single animal.
CREATE FUNCTION lineas_de_animales(xcod_lot text, xfecha date, xvendedor text)
RETURNS SETOF tickdeta LANGUAGE sql STABLE AS $$
  SELECT * FROM lineas_de_loteria(xcod_lot, xfecha, xvendedor) WHERE clase = 'Te'
$$;

-- The result that would be stored if that animal were drawn, alone or as one of a pair.
CREATE FUNCTION resultado_supuesto(animal text, en_pareja boolean) RETURNS premiar
LANGUAGE sql STABLE AS $$
  SELECT jsonb_populate_record(NULL::premiar, CASE
    WHEN en_pareja THEN jsonb_build_object('premio_para', animal)
    ELSE jsonb_build_object('pri_terminal', animal, 'premio_simple', animal) END)
$$;

-- Every animal, sold or not, with what it would pay; no rows when the lottery sold nothing. The
-- totals are all that it sold, combos included. The codes are resolved ones, and an empty seller
-- means all.
CREATE FUNCTION riesgo_por_animal(xcod_lot text, xfecha date, xvendedor text)
RETURNS TABLE (numero_normal text, animal text, venta numeric, tickets bigint, comision numeric,
               premios numeric, premiado text, total_vta numeric, total_comision numeric)
LANGUAGE sql STABLE AS $$
  WITH forma AS (
    -- The lottery is taken to be drawn the way it last was.
    SELECT coalesce((SELECT premio_para <> '' FROM premiar
                     WHERE cod_lot = xcod_lot AND fechapremio <= xfecha
                     ORDER BY fechapremio DESC LIMIT 1), false) AS en_pareja
  ), supuestos AS MATERIALIZED (
    SELECT numero, resultado_supuesto(numero, en_pareja) AS resultado
    FROM forma, generate_series(0, 99) n, lpad(n::text, 2, '0') numero
  ), vendido AS (
    SELECT d.numero, sum(d.monto) AS venta, sum(d.comision) AS comision,
           count(DISTINCT d.vendedor || ' ' || d.nroticket) AS tickets,
           sum(premio_de_linea(d, s.resultado, l, vl, NULL, NULL)) AS premios
    FROM lineas_de_animales(xcod_lot, xfecha, xvendedor) d
    JOIN loterias l ON l.cod_lot = xcod_lot
    LEFT JOIN supuestos s ON s.numero = d.numero
    LEFT JOIN ven_lot vl ON vl.codvendedor = d.vendedor AND vl.cod_lot = xcod_lot
    GROUP BY d.numero
  ), totales AS (
    SELECT sum(monto) AS venta, sum(comision) AS comision
    FROM lineas_de_loteria(xcod_lot, xfecha, xvendedor)
  )
  SELECT numero, coalesce(a.desc_animal, ''), coalesce(v.venta, 0), coalesce(v.tickets, 0),
         coalesce(v.comision, 0), coalesce(v.premios, 0),
         CASE WHEN numero IN (r.pri_terminal, r.seg_terminal, r.ter_terminal, r.premio_para,
                              r.premio_parb) THEN 'S' END,
         t.venta, t.comision
  FROM vendido v
  FULL JOIN animales a (numero) USING (numero)
  CROSS JOIN totales t
  LEFT JOIN premiar r ON r.cod_lot = xcod_lot AND r.fechapremio = xfecha
  WHERE t.venta IS NOT NULL
$$;

-- Types '1' to '5' list the accumulated sums of at least xmonto. Type 'X' lists the animals of at
-- least xmonto or, given a number, the sellers of that animal and then their lines. Being STABLE
-- is what gives those two sets one snapshot.
CREATE FUNCTION monitoronline(xfecha text, xtipo text, xloteria text, xnumero text, xmonto integer,
                              xcodigo_vend text, OUT return_value integer, OUT filas refcursor,
                              OUT lineas refcursor)
LANGUAGE plpgsql STABLE AS $$
DECLARE
  dia date := a_fecha(xfecha);
  loteria text := loteria_de(xloteria);
  elegido text := coalesce(vendedor_de(xcodigo_vend), btrim(xcodigo_vend), '');
  buscado text := sin_blancos(xnumero);
  minimo integer := coalesce(xmonto, 0);
BEGIN
  return_value := 0;
  IF upper(xtipo) <> 'X' THEN
    OPEN filas FOR
      SELECT numero_normal,
             CASE WHEN xtipo IN ('3', '4') THEN montoespecial END AS xmontoespecial,
             monto_normal AS xmonto_normal, monto_digito AS xmonto_digito, monto_digito,
             desc_jugada AS descjugada
      FROM sumas_acumuladas(loteria, dia, xtipo, elegido)
      WHERE buscado IN ('', numero_normal, ltrim(numero_normal, '*'))
        AND minimo <= CASE WHEN xtipo IN ('1', '2') THEN monto_normal
                           WHEN xtipo = '5' THEN monto_digito ELSE montoespecial END;
  ELSIF buscado = '' THEN
    OPEN filas FOR
      SELECT * FROM riesgo_por_animal(loteria, dia, elegido)
      WHERE venta >= minimo ORDER BY venta DESC, numero_normal;
  ELSE
    OPEN filas FOR
      SELECT vendedor AS codvendedor, sum(monto) AS venta
      FROM lineas_de_animales(loteria, dia, elegido) WHERE numero = buscado
      GROUP BY vendedor ORDER BY venta DESC, vendedor;
    OPEN lineas FOR
      SELECT vendedor, t.horaticket::text AS hora_venta, t.usuario, nroticket, d.monto_normal,
             d.montopremio AS premio
      FROM lineas_de_animales(loteria, dia, elegido) d JOIN tickets t USING (vendedor, nroticket)
      WHERE d.numero = buscado ORDER BY vendedor, t.horaticket, d.linea;
  END IF;
END $$;
