'use strict';
// The configuration file's cloud storage, as the client sees it: HTTPS on the loopback address with
// path-style object addresses (/<bucket>/<key>), HEAD and GET only, entity tags, and every request's
// Signature Version 4 checked with the aws4 package (an implementation independent of the client's).
// Objects are the files under DIR/storage/<bucket>/, copied from fixtures/storage at start; tests may
// add or replace files there. Served by the connector, like the control channel.
const crypto = require('crypto');
const fs = require('fs');
const https = require('https');
const path = require('path');
const aws4 = require('aws4');
const settings = require('./settings');
const translate = require('./translate');

const CONFIG = JSON.parse(fs.readFileSync(path.join(__dirname, '..', 'config', 'storage.json'), 'utf8'));
const MAX_SKEW_MS = 15 * 60 * 1000;
const EMPTY_SHA256 = crypto.createHash('sha256').update('').digest('hex');
const MAX_LOG = 1000;

// What the storage answered, oldest first, for the tests (control call GET /storage).
const requests = [];
// Failures the tests scripted (control call POST /storage/fail), by method: [{status, times}].
const failures = { HEAD: [], GET: [] };

function scriptFailure(body) {
  if (body === null || typeof body !== 'object' || !(body.method in failures)) {
    throw new Error('"method" must be "HEAD" or "GET"');
  }
  const status = body.status === undefined ? 503 : body.status;
  const times = body.times === undefined ? 1 : body.times;
  if (!Number.isInteger(status) || status < 300 || status > 599) throw new Error('"status" must be 300 to 599');
  if (!Number.isInteger(times) || times < 1) throw new Error('"times" must be a whole number of at least 1');
  failures[body.method].push({ status, times });
  return { scripted: times };
}

function reset() {
  requests.splice(0, requests.length);
  failures.HEAD = [];
  failures.GET = [];
}

function takeFailure(method) {
  const next = failures[method][0];
  if (!next) return null;
  next.times -= 1;
  if (next.times === 0) failures[method].shift();
  return next.status;
}

function storageDir() {
  return path.join(settings.stateDir(), 'storage');
}

function record(entry) {
  requests.push(entry);
  if (requests.length > MAX_LOG) requests.shift();
}

function xmlError(code, message) {
  return `<?xml version="1.0" encoding="UTF-8"?>\n<Error><Code>${code}</Code><Message>${message}</Message></Error>\n`;
}

class Refusal extends Error {
  constructor(status, code, message) {
    super(message);
    this.status = status;
    this.code = code;
  }
}

// "AWS4-HMAC-SHA256 Credential=AK/20130524/us-east-1/s3/aws4_request, SignedHeaders=a;b, Signature=hex"
function parseAuthorization(text) {
  const match = /^AWS4-HMAC-SHA256 (.*)$/.exec(text || '');
  if (!match) throw new Refusal(403, 'AccessDenied', 'the request is not signed with AWS4-HMAC-SHA256');
  const parts = {};
  for (const piece of match[1].split(',')) {
    const equals = piece.indexOf('=');
    if (equals > 0) parts[piece.slice(0, equals).trim()] = piece.slice(equals + 1).trim();
  }
  const credential = (parts.Credential || '').split('/');
  if (credential.length !== 5 || !parts.SignedHeaders || !/^[0-9a-f]{64}$/.test(parts.Signature || '')) {
    throw new Refusal(403, 'AuthorizationHeaderMalformed', 'the Authorization header is malformed');
  }
  return {
    accessKeyId: credential[0],
    date: credential[1],
    region: credential[2],
    service: credential[3],
    signedHeaders: parts.SignedHeaders.split(';'),
    signature: parts.Signature,
  };
}

function amzDateMs(text) {
  const m = /^(\d{4})(\d{2})(\d{2})T(\d{2})(\d{2})(\d{2})Z$/.exec(text || '');
  return m ? Date.UTC(+m[1], +m[2] - 1, +m[3], +m[4], +m[5], +m[6]) : NaN;
}

function checkSignature(req) {
  const auth = parseAuthorization(req.headers.authorization);
  if (auth.accessKeyId !== CONFIG.accessKeyId) {
    throw new Refusal(403, 'InvalidAccessKeyId', 'the access key id does not exist');
  }
  const amzDate = req.headers['x-amz-date'];
  const when = amzDateMs(amzDate);
  if (Number.isNaN(when) || auth.date !== amzDate.slice(0, 8)) {
    throw new Refusal(403, 'AccessDenied', 'x-amz-date is missing or does not match the credential scope');
  }
  if (Math.abs(Date.now() - when) > MAX_SKEW_MS) {
    throw new Refusal(403, 'RequestTimeTooSkewed', 'the request time is too far from the server time');
  }
  if (auth.region !== CONFIG.region || auth.service !== 's3') {
    throw new Refusal(403, 'AuthorizationHeaderMalformed', 'wrong region or service in the credential scope');
  }
  if (req.headers['x-amz-content-sha256'] !== EMPTY_SHA256) {
    throw new Refusal(400, 'XAmzContentSHA256Mismatch', 'x-amz-content-sha256 must be the empty body hash');
  }
  for (const name of ['host', 'x-amz-date', 'x-amz-content-sha256']) {
    if (!auth.signedHeaders.includes(name)) {
      throw new Refusal(403, 'AccessDenied', `the header ${name} must be signed`);
    }
  }
  const headers = {};
  const include = {};
  for (const name of auth.signedHeaders) {
    if (req.headers[name] === undefined) {
      throw new Refusal(403, 'AccessDenied', `the signed header ${name} is missing`);
    }
    headers[name] = req.headers[name];
    include[name] = true;
  }
  const signed = aws4.sign({
    service: 's3',
    region: CONFIG.region,
    method: req.method,
    path: req.url,
    headers,
    extraHeadersToInclude: include,
  }, { accessKeyId: CONFIG.accessKeyId, secretAccessKey: CONFIG.secretAccessKey });
  const expected = /Signature=([0-9a-f]{64})/.exec(signed.headers.Authorization)[1];
  if (!crypto.timingSafeEqual(Buffer.from(expected), Buffer.from(auth.signature))) {
    throw new Refusal(403, 'SignatureDoesNotMatch',
      'the request signature we calculated does not match the signature you provided');
  }
}

// /<bucket>/<key> to the object's file; keys may not climb out of the bucket.
function objectFile(url) {
  const pathname = new URL(url, 'https://localhost').pathname;
  const pieces = pathname.split('/').slice(1).map(decodeURIComponent);
  if (pieces.length < 2 || pieces[0] !== CONFIG.bucket) {
    throw new Refusal(404, 'NoSuchBucket', 'the specified bucket does not exist');
  }
  const key = pieces.slice(1).join('/');
  if (key === '' || pieces.slice(1).some((p) => p === '' || p === '.' || p === '..')) {
    throw new Refusal(404, 'NoSuchKey', 'the specified key does not exist');
  }
  return { key, file: path.join(storageDir(), CONFIG.bucket, ...pieces.slice(1)) };
}

function handle(req, res) {
  let key = null;
  const reply = (status, headers, body) => {
    record({ method: req.method, key, status });
    res.writeHead(status, headers);
    res.end(req.method === 'HEAD' ? undefined : body);
  };
  try {
    if (req.method !== 'HEAD' && req.method !== 'GET') {
      throw new Refusal(405, 'MethodNotAllowed', 'only HEAD and GET are served');
    }
    const object = objectFile(req.url);
    key = object.key;
    checkSignature(req);
    const failure = takeFailure(req.method);
    if (failure !== null && failure < 400) {
      // A redirect elsewhere, with a body that must never become the client's configuration.
      const body = failure === 304 ? '' : '{"redirected":true}';
      reply(failure, {
        Location: `https://${settings.host}:${settings.storagePort()}/elsewhere/${key}`,
        'Content-Type': 'application/json',
        'Content-Length': Buffer.byteLength(body),
      }, body);
      return;
    }
    if (failure !== null) throw new Refusal(failure, 'ScriptedFailure', 'a failure the tests asked for');
    let data;
    try {
      data = fs.readFileSync(object.file);
    } catch (err) {
      throw new Refusal(404, 'NoSuchKey', 'the specified key does not exist');
    }
    const etag = `"${crypto.createHash('md5').update(data).digest('hex')}"`;
    reply(200, {
      'Content-Type': 'application/json',
      'Content-Length': data.length,
      ETag: etag,
      'Last-Modified': fs.statSync(object.file).mtime.toUTCString(),
    }, data);
  } catch (err) {
    if (!(err instanceof Refusal)) throw err;
    const body = xmlError(err.code, err.message);
    reply(err.status, { 'Content-Type': 'application/xml', 'Content-Length': Buffer.byteLength(body) }, body);
  }
}

function start(log) {
  const server = https.createServer(settings.tlsOptions(), (req, res) => {
    try {
      if (translate.handles(req)) {
        translate.handle(req, res);
        return;
      }
      handle(req, res);
    } catch (err) {
      log.error(`storage request ${req.method} ${req.url} failed: ${err.stack || err}`);
      res.writeHead(500);
      res.end();
    }
  });
  server.on('error', (err) => {
    log.error(`storage could not listen on ${settings.host}:${settings.storagePort()}: ${err.message}`);
    process.exit(1);
  });
  server.listen(settings.storagePort(), settings.host);
  return server;
}

module.exports = { start, requests, reset, scriptFailure };
