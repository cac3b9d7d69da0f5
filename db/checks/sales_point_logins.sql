-- Sales points' logins that can do more to the server than docs/sales-points.md lets them, each
-- with what the superuser must do (docs/installing.md): one whose password or settings are not
-- as its rights gave them (a sales point changed them, and no operator has logged in since), or
-- that nothing keeps; one that may end or cancel the sales points' sessions; one that may make
-- large objects, or write temporary files without a bound; one that may connect to another
-- database, from which it could end the sessions. The rights are asked of the role by its oid: a
-- restored house may name a login that this server lacks, and a name would be asked before the
-- join had left it out.
SELECT rol, 'password or settings changed' AS falta,
       'an operator''s login puts them back; if the superuser changed them, run '
       || 'db/sales_points_rights.sql again' AS remedio
FROM taquillas_cambiadas() WHERE guardada
UNION ALL
SELECT rol, 'nothing keeps its password and settings',
       'scripts/db upgrade with QUIMBARA_SUPERUSER_PASSWORD'
FROM taquillas_cambiadas() WHERE NOT guardada
UNION ALL
SELECT t.rol, 'may end other sessions of its login',
       'scripts/db upgrade with QUIMBARA_SUPERUSER_PASSWORD'
FROM taquillas() t (rol) JOIN pg_roles r ON r.rolname = t.rol
WHERE has_function_privilege(r.oid, 'pg_catalog.pg_terminate_backend(integer, bigint)', 'EXECUTE')
   OR has_function_privilege(r.oid, 'pg_catalog.pg_cancel_backend(integer)', 'EXECUTE')
UNION ALL
SELECT t.rol, 'may make large objects', 'scripts/db upgrade with QUIMBARA_SUPERUSER_PASSWORD'
FROM taquillas() t (rol) JOIN pg_roles r ON r.rolname = t.rol
WHERE has_function_privilege(r.oid, 'pg_catalog.lo_create(oid)', 'EXECUTE')
   OR has_function_privilege(r.oid, 'pg_catalog.lo_creat(integer)', 'EXECUTE')
   OR has_function_privilege(r.oid, 'pg_catalog.lo_from_bytea(oid, bytea)', 'EXECUTE')
UNION ALL
SELECT t.rol, 'writes temporary files without a bound',
       'scripts/db upgrade with QUIMBARA_SUPERUSER_PASSWORD'
FROM taquillas() t (rol) JOIN pg_roles r ON r.rolname = t.rol
WHERE NOT EXISTS (SELECT FROM pg_db_role_setting s, unnest(s.setconfig) a
                  WHERE s.setrole = r.oid AND s.setdatabase = 0 AND a LIKE 'temp_file_limit=%')
UNION ALL
SELECT t.rol, 'may connect to database ' || d.datname,
       format('as the superuser: REVOKE CONNECT ON DATABASE %I FROM PUBLIC, and grant it to '
              || 'whoever needs it', d.datname)
FROM taquillas() t (rol) JOIN pg_roles r ON r.rolname = t.rol, pg_database d
WHERE d.datallowconn AND d.datname <> current_database()
  AND has_database_privilege(r.oid, d.oid, 'CONNECT')
ORDER BY 1, 2
