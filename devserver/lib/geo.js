'use strict';
// The IP geolocation service the client asks on its first start: GET /geo/country on the
// localisation tables' HTTPS port answers a line naming the country with its two-letter code in
// parentheses. Tests script the answer through the control port (POST /geo {"status", "body"}) and
// read how often it was asked (GET /geo).
const DEFAULT_BODY = 'United States (US) 192.0.2.1\n';

let scripted = null;
let asked = 0;

function handles(pathname) {
  return pathname === '/geo/country';
}

function handle(req, res) {
  asked += 1;
  const status = scripted ? scripted.status : 200;
  const body = scripted ? scripted.body : DEFAULT_BODY;
  res.writeHead(status, { 'Content-Type': 'text/plain; charset=utf-8', 'Content-Length': Buffer.byteLength(body) });
  res.end(req.method === 'HEAD' ? undefined : body);
}

function script(request) {
  const status = request.status === undefined ? 200 : request.status;
  if (!Number.isInteger(status) || status < 100 || status > 599) throw new Error('"status" must be an HTTP status');
  if (request.body !== undefined && typeof request.body !== 'string') throw new Error('"body" must be a text');
  scripted = { status, body: request.body === undefined ? DEFAULT_BODY : request.body };
  return { scripted };
}

function reset() {
  scripted = null;
  asked = 0;
}

module.exports = { handles, handle, script, reset, requests: () => asked };
