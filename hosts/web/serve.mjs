// Serves the web game's folder over HTTP (the page needs it: browsers load neither
// WebAssembly nor the data package from file://). Used by `./play --web` and by the
// browser tests. Each answer carries a validator (ETag), so a browser that has a
// file already gets "304 Not Modified" and no body; text and WebAssembly go out
// compressed (brotli, else gzip) when the browser takes it.
//   node hosts/web/serve.mjs SITE_DIR [PORT]
import { createHash } from 'node:crypto';
import { createServer } from 'node:http';
import { readFile, stat } from 'node:fs/promises';
import { brotliCompressSync, constants as zlib, gzipSync } from 'node:zlib';
import { extname, join, normalize, resolve, sep } from 'node:path';
import { pathToFileURL } from 'node:url';
import { networkInterfaces } from 'node:os';

const kTypes = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.png': 'image/png',
  '.svg': 'image/svg+xml',
  '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
};
// The data package is mostly PNG and MP3, compressed already: it would shrink by 3 %.
const kCompressed = new Set(['.html', '.js', '.mjs', '.css', '.wasm', '.json', '.svg', '.webmanifest']);

// A file as served: its body, its validator and its compressed bodies (made once).
const served = new Map();
async function servedFile(file) {
  const { mtimeMs, size } = await stat(file);
  const known = served.get(file);
  if (known && known.mtimeMs === mtimeMs && known.size === size) return known;
  const body = await readFile(file);
  const entry = { mtimeMs, size, body, etag: '"' + createHash('sha256').update(body).digest('base64url').slice(0, 27) + '"' };
  served.set(file, entry);
  return entry;
}

// True when an Accept-Encoding header takes `name` ("gzip, deflate, br;q=0.8").
function acceptsEncoding(header, name) {
  return (header || '').split(',').some((item) => {
    const [token, ...params] = item.trim().split(';');
    const q = params.map((p) => p.trim()).find((p) => p.startsWith('q='));
    return token.trim().toLowerCase() === name && (!q || Number(q.slice(2)) > 0);
  });
}

// The encoding a browser takes for a file, and the body in it.
function encoded(entry, file, acceptEncoding) {
  if (!kCompressed.has(extname(file))) return { body: entry.body };
  const takes = (name) => acceptsEncoding(acceptEncoding, name);
  if (takes('br')) {
    entry.br ??= brotliCompressSync(entry.body, { params: { [zlib.BROTLI_PARAM_QUALITY]: 9 } });
    return { body: entry.br, encoding: 'br' };
  }
  if (takes('gzip')) {
    entry.gzip ??= gzipSync(entry.body, { level: 9 });
    return { body: entry.gzip, encoding: 'gzip' };
  }
  return { body: entry.body };
}

// Starts serving `site`; resolves to the server once it listens (port 0: any free one).
export function serve(site, port = 8000, host = '0.0.0.0') {
  const root = resolve(site);
  const server = createServer(async (request, response) => {
    try {
      const path = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
      const file = normalize(join(root, path === '/' ? 'index.html' : path));
      if (file !== root && !file.startsWith(root + sep)) throw new Error('outside the site');
      if (!(await stat(file)).isFile()) throw new Error('not a file');
      const entry = await servedFile(file);
      // Kept, but asked about again each visit: the validator makes that cheap.
      const headers = { 'Cache-Control': 'no-cache', ETag: entry.etag, Vary: 'Accept-Encoding' };
      const known = (request.headers['if-none-match'] || '').split(',').map((tag) => tag.trim().replace(/^W\//, ''));
      for (const [name, value] of Object.entries(headers)) response.setHeader(name, value);
      if (known.includes(entry.etag)) {
        response.writeHead(304);
        response.end();
        return;
      }
      const { body, encoding } = encoded(entry, file, request.headers['accept-encoding']);
      response.setHeader('Content-Type', kTypes[extname(file)] || 'application/octet-stream');
      response.setHeader('Content-Length', body.length);
      if (encoding) response.setHeader('Content-Encoding', encoding);
      response.writeHead(200);
      response.end(request.method === 'HEAD' ? undefined : body);
    } catch {
      response.writeHead(404, { 'Content-Type': 'text/plain; charset=utf-8' });
      response.end('not found\n');
    }
  });
  return new Promise((done, fail) => {
    server.once('error', fail);
    server.listen(port, host, () => done(server));
  });
}

// The addresses a phone on the same network can open.
function lanAddresses(port) {
  const found = [];
  for (const list of Object.values(networkInterfaces())) {
    for (const a of list || []) if (a.family === 'IPv4' && !a.internal) found.push(`http://${a.address}:${port}/`);
  }
  return found;
}

if (import.meta.url === pathToFileURL(process.argv[1]).href) {
  const [site, portText = '8000'] = process.argv.slice(2);
  if (!site) {
    console.error('usage: node hosts/web/serve.mjs SITE_DIR [PORT]');
    process.exit(2);
  }
  const port = Number(portText);
  serve(site, port).then(
    () => {
      console.log(`The game is on http://localhost:${port}/`);
      for (const address of lanAddresses(port)) console.log(`From a phone on the same network: ${address}`);
      console.log('Stop with Ctrl+C.');
    },
    (e) => {
      console.error(`play: cannot serve on port ${port}: ${e.message}`);
      process.exit(1);
    });
}
