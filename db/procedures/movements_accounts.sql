-- Bank accounts, the sellers' expenses, and the reports of movements, accounts and expenses.

-- Mode '0' lists every account; any other mode, the one named.
CREATE FUNCTION dspcuentas(xmodo text, xcodigo_cuenta text DEFAULT '')
RETURNS TABLE (codigo_cuenta text, banco_cuenta text, nro_cuenta text) LANGUAGE sql STABLE AS $$
  SELECT codigo_cuenta, banco_cuenta, nro_cuenta FROM cuentas
  WHERE xmodo = '0' OR codigo_cuenta = cuenta_de(xcodigo_cuenta)
  ORDER BY codigo_cuenta
$$;
