'use strict';
// The published localisation tables, as the client's refresh sees them: HTTPS on the loopback
// address (same certificate as the game server), HEAD and GET of /i18n/<product>/<version>.gz.csv,
// each answer with an entity tag. Tables are the files under DIR/i18n/, copied from fixtures/i18n at
// start; tests may add or replace files there. Served by the connector, like the storage.
const crypto = require('crypto');
const fs = require('fs');
const https = require('https');
const path = require('path');
const geo = require('./geo');
const settings = require('./settings');

function tablesDir() {
  return path.join(settings.stateDir(), 'i18n');
}

function send(req, res, status, headers, body) {
  res.writeHead(status, headers);
  res.end(req.method === 'HEAD' ? undefined : body);
}

function sendText(req, res, status, text) {
  send(req, res, status, { 'Content-Type': 'text/plain', 'Content-Length': Buffer.byteLength(text) }, text);
}

// /i18n/<product>/<file> to the table's file; names may not climb out of the folder.
function tableFile(url) {
  const pathname = new URL(url, 'https://localhost').pathname;
  const pieces = pathname.split('/').slice(1).map(decodeURIComponent);
  if (pieces.length !== 3 || pieces[0] !== 'i18n') return null;
  if (pieces.slice(1).some((p) => p === '' || p === '.' || p === '..' || p.includes('/') || p.includes('\\'))) return null;
  return path.join(tablesDir(), pieces[1], pieces[2]);
}

function handle(req, res) {
  let pathname = '';
  try {
    pathname = new URL(req.url, 'https://localhost').pathname;
  } catch (err) {
    pathname = '';
  }
  if (geo.handles(pathname)) {
    geo.handle(req, res);
    return;
  }
  if (req.method !== 'HEAD' && req.method !== 'GET') {
    sendText(req, res, 405, 'only HEAD and GET are served\n');
    return;
  }
  let file;
  try {
    file = tableFile(req.url);
  } catch (err) {
    file = null; // a malformed escape in the address
  }
  let data = null;
  if (file !== null) {
    try {
      data = fs.readFileSync(file);
    } catch (err) {
      data = null;
    }
  }
  if (data === null) {
    sendText(req, res, 404, 'no such localisation table\n');
    return;
  }
  send(req, res, 200, {
    'Content-Type': 'text/csv; charset=utf-8',
    'Content-Length': data.length,
    ETag: `"${crypto.createHash('md5').update(data).digest('hex')}"`,
    'Last-Modified': fs.statSync(file).mtime.toUTCString(),
  }, data);
}

function start(log) {
  const server = https.createServer(settings.tlsOptions(), (req, res) => {
    try {
      handle(req, res);
    } catch (err) {
      log.error(`localisation request ${req.method} ${req.url} failed: ${err.stack || err}`);
      res.writeHead(500);
      res.end();
    }
  });
  server.on('error', (err) => {
    log.error(`localisation tables could not listen on ${settings.host}:${settings.i18nPort()}: ${err.message}`);
    process.exit(1);
  });
  server.listen(settings.i18nPort(), settings.host);
  return server;
}

module.exports = { start };
