import { createServer } from 'node:http'
import { readFile } from 'node:fs/promises'
import { extname, join, normalize, resolve } from 'node:path'
import { fileURLToPath } from 'node:url'
import type { AddressInfo } from 'node:net'

// A journey page a run has already built, named by QUILLMAR_JOURNEY_BUILT_PAGE:
// scripts/run-tests.sh names web/dist-journey, which its build has just made
// for the journey programs from the same sources, mode and service address.
const built = process.env.QUILLMAR_JOURNEY_BUILT_PAGE ?? ''
export const BuiltJourneyPage = built === '' ? null : resolve(built)

// Where the browser suite serves the journey page from; without a built one its
// global set-up builds it there (journeyBuild.ts).
export const JourneyPageDir = BuiltJourneyPage ?? fileURLToPath(new URL('../../dist-browser-journey', import.meta.url))

// The name of the tag by which a served page learns its service's address at start.
export const ServiceAddressTag = 'quillmar-journey-service'

const Types: Record<string, string | undefined> = {
  '.html': 'text/html',
  '.js': 'text/javascript',
  '.css': 'text/css',
  '.svg': 'image/svg+xml',
  '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
}

// The first of these files that exists answers, as the program's origin does.
async function firstFile(files: readonly string[]): Promise<{ content: Buffer; file: string }> {
  for (const file of files) {
    try {
      return { content: await readFile(file), file }
    } catch {
      // Try the next one.
    }
  }
  throw new Error('no file')
}

// Every document names the service, so one build serves any port.
function namingService(content: Buffer, serviceAddress: string | undefined): Buffer {
  if (serviceAddress === undefined) return content
  return Buffer.from(content.toString('utf8').replace('<head>', `<head><meta name="${ServiceAddressTag}" content="${serviceAddress}">`))
}

// Serves a built page as its own origin: a path names its file, or that file
// with ".html"; any other path gets the shell.
export async function serveSite(root: string, options: { serviceAddress?: string } = {}): Promise<{ origin: string; stop: () => Promise<void> }> {
  const folder = resolve(root)
  const server = createServer((request, response) => {
    const shell = join(folder, 'index.html')
    const wanted = join(folder, normalize(decodeURIComponent(new URL(request.url ?? '/', 'http://localhost').pathname)))
    const files = wanted.startsWith(`${folder}/`) ? [wanted, `${wanted}.html`, shell] : [shell]
    firstFile(files)
      .then(({ content, file }) => ({ content: extname(file) === '.html' ? namingService(content, options.serviceAddress) : content, type: Types[extname(file)] }))
      .then(
        ({ content, type }) => {
          response.writeHead(200, { 'Content-Type': type ?? 'text/html' })
          response.end(content)
        },
        () => {
          response.writeHead(404)
          response.end()
        },
      )
  })
  await new Promise<void>((resolve) => server.listen(0, '127.0.0.1', resolve))
  const { port } = server.address() as AddressInfo
  return {
    // Another host name than the service's address: the page calls it cross-origin.
    origin: `http://localhost:${String(port)}`,
    stop: () =>
      new Promise<void>((resolve) => {
        server.closeAllConnections()
        server.close(() => {
          resolve()
        })
      }),
  }
}

// The journey page as its own origin, calling the given service.
export const serveJourneyPage = (serviceAddress: string) => serveSite(JourneyPageDir, { serviceAddress })
