'use strict';
// The two machine-translation services as the client calls them, for the tests: POST with form
// fields on the storage's HTTPS port. The "translation" is the text with the target language in
// brackets before it ("[de] Hello"), so a test can tell what was sent. Keys are checked against
// config/translate.json; a wrong one answers 403 as the services do.
const fs = require('fs');
const path = require('path');

const KEYS = JSON.parse(fs.readFileSync(path.join(__dirname, '..', 'config', 'translate.json'), 'utf8'));
const MAX_BODY = 64 * 1024;
const GOOGLE_PATH = '/language/translate/v2';
const YANDEX_PATH = '/api/v1.5/tr.json/translate';

// What the services answered, oldest first (GET /storage shows it with the storage's requests).
const requests = [];

function handles(req) {
  if (req.method !== 'POST') return false;
  const pathname = new URL(req.url, 'https://localhost').pathname;
  return pathname === GOOGLE_PATH || pathname === YANDEX_PATH;
}

function json(res, status, body) {
  const text = JSON.stringify(body);
  res.writeHead(status, { 'Content-Type': 'application/json', 'Content-Length': Buffer.byteLength(text) });
  res.end(text);
}

function answer(pathname, headers, form) {
  if (pathname === GOOGLE_PATH) {
    if (headers.authorization !== `Bearer ${KEYS.googleKey}`) {
      return [403, { error: { code: 403, message: 'The request is missing a valid API key.' } }];
    }
    if (headers['x-http-method-override'] !== 'GET' || !form.get('q') || !form.get('target')) {
      return [400, { error: { code: 400, message: 'Missing required field q or target.' } }];
    }
    return [200, { data: { translations: [{ translatedText: `[${form.get('target')}] ${form.get('q')}`,
      detectedSourceLanguage: 'en' }] } }];
  }
  if (form.get('key') !== KEYS.yandexKey) return [403, { code: 401, message: 'API key is invalid' }];
  if (!form.get('text') || !form.get('lang')) return [400, { code: 502, message: 'Invalid parameter: text' }];
  const pieces = form.get('text').split('\n').map((piece) => `[${form.get('lang')}] ${piece}`);
  return [200, { code: 200, lang: `en-${form.get('lang')}`, text: pieces }];
}

function handle(req, res) {
  const pathname = new URL(req.url, 'https://localhost').pathname;
  const chunks = [];
  let size = 0;
  let refused = false;
  req.on('data', (chunk) => {
    size += chunk.length;
    if (size > MAX_BODY && !refused) {
      refused = true;
      json(res, 413, { error: 'the form is too large' });
      req.destroy();
      return;
    }
    chunks.push(chunk);
  });
  req.on('end', () => {
    if (refused) return;
    const form = new URLSearchParams(Buffer.concat(chunks).toString('utf8'));
    const [status, body] = answer(pathname, req.headers, form);
    // Keys are not recorded: the log says only which service answered what.
    requests.push({ method: 'POST', key: pathname, status });
    if (requests.length > 1000) requests.shift();
    json(res, status, body);
  });
}

module.exports = { handles, handle, requests, KEYS };
