import { execFileSync } from 'node:child_process'
import { chmod, mkdir, readFile, writeFile } from 'node:fs/promises'
import { createServer } from 'node:https'
import type { AddressInfo } from 'node:net'
import { join } from 'node:path'

// A signed update feed on a local HTTPS server: a throwaway certificate
// authority and minisign key pair made here, and one release whose package
// holds a stand-in program that records that it ran.

export interface UpdateFeed {
  endpoint: string
  caFile: string
  publicKey: string
  requests: string[]
  // The stand-in writes this file when the installed update is started.
  ranRecord: string
  stop: () => Promise<void>
}

const run = (command: string, args: string[], cwd?: string): void => {
  execFileSync(command, args, { cwd, stdio: 'ignore' })
}

async function makeCertificates(folder: string): Promise<{ key: Buffer; cert: Buffer; caFile: string }> {
  const at = (name: string): string => join(folder, name)
  const ec = ['-newkey', 'ec', '-pkeyopt', 'ec_paramgen_curve:prime256v1', '-nodes']
  run('openssl', ['req', '-x509', ...ec, '-keyout', at('ca.key'), '-out', at('ca.pem'), '-days', '2', '-subj', '/CN=Quillmar Journey CA',
    '-addext', 'basicConstraints=critical,CA:TRUE', '-addext', 'keyUsage=critical,keyCertSign,cRLSign'])
  run('openssl', ['req', ...ec, '-keyout', at('server.key'), '-out', at('server.csr'), '-subj', '/CN=127.0.0.1'])
  await writeFile(at('server.ext'), 'subjectAltName=IP:127.0.0.1\nbasicConstraints=CA:FALSE\n')
  run('openssl', ['x509', '-req', '-in', at('server.csr'), '-CA', at('ca.pem'), '-CAkey', at('ca.key'), '-CAcreateserial',
    '-out', at('server.pem'), '-days', '2', '-extfile', at('server.ext')])
  return { key: await readFile(at('server.key')), cert: await readFile(at('server.pem')), caFile: at('ca.pem') }
}

export async function startUpdateFeed(folder: string, version: string): Promise<UpdateFeed> {
  const www = join(folder, 'www')
  const content = join(folder, 'content')
  await mkdir(www, { recursive: true })
  await mkdir(content, { recursive: true })
  const ranRecord = join(folder, 'new-program-ran')
  await writeFile(join(content, 'quillmar-cloud'), `#!/bin/sh\nprintf '%s\\n' "$@" > '${ranRecord}'\n`)
  await chmod(join(content, 'quillmar-cloud'), 0o755)
  const packageName = `quillmar-cloud-${version}.tar.gz`
  run('tar', ['-czf', join(www, packageName), '-C', content, 'quillmar-cloud'])
  run('minisign', ['-G', '-W', '-p', join(folder, 'release.pub'), '-s', join(folder, 'release.key')])
  run('minisign', ['-S', '-q', '-s', join(folder, 'release.key'), '-m', join(www, packageName), '-x', join(www, `${packageName}.minisig`), '-t', 'timestamp:1 file:package'])
  const signature = (await readFile(join(www, `${packageName}.minisig`))).toString('base64')
  const publicKey = (await readFile(join(folder, 'release.pub'))).toString('base64')

  const tls = await makeCertificates(folder)
  const requests: string[] = []
  let origin = ''
  const server = createServer({ key: tls.key, cert: tls.cert }, (request, response) => {
    const path = request.url ?? '/'
    requests.push(path)
    if (path === '/apps/cloud/latest.json') {
      const manifest = {
        version,
        pub_date: '2026-12-01T10:00:00Z',
        platforms: { 'linux-x86_64': { url: `${origin}/${packageName}`, signature } },
      }
      response.writeHead(200, { 'Content-Type': 'application/json' })
      response.end(JSON.stringify(manifest))
      return
    }
    readFile(join(www, path.slice(1))).then(
      (bytes) => {
        response.writeHead(200, { 'Content-Type': 'application/gzip' })
        response.end(bytes)
      },
      () => {
        response.writeHead(404)
        response.end()
      },
    )
  })
  await new Promise<void>((resolve) => server.listen(0, '127.0.0.1', resolve))
  origin = `https://127.0.0.1:${String((server.address() as AddressInfo).port)}`
  return {
    endpoint: `${origin}/apps/cloud/latest.json`,
    caFile: tls.caFile,
    publicKey,
    requests,
    ranRecord,
    stop: () =>
      new Promise<void>((resolve) => {
        server.closeAllConnections()
        server.close(() => {
          resolve()
        })
      }),
  }
}
