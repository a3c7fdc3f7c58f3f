import { spawn, type ChildProcess } from 'node:child_process'
import { createServer } from 'node:net'

// A small W3C WebDriver client for WebKitWebDriver driving the real program.

const DriverPath = process.env.QUILLMAR_WEBKIT_DRIVER ?? '/usr/bin/WebKitWebDriver'
const CommandTimeoutMs = 30_000

function freePort(): Promise<number> {
  return new Promise((resolve, reject) => {
    const probe = createServer()
    probe.once('error', reject)
    probe.listen(0, '127.0.0.1', () => {
      const address = probe.address()
      probe.close(() => {
        if (address && typeof address === 'object') resolve(address.port)
        else reject(new Error('no free port'))
      })
    })
  })
}

export interface Driver {
  url: string
  // The driver's process: the programs it starts are its children.
  pid: number
  stop: () => Promise<void>
}

async function command<T>(method: string, url: string, body?: unknown): Promise<T> {
  const response = await fetch(url, {
    method,
    headers: { 'Content-Type': 'application/json' },
    body: body === undefined ? undefined : JSON.stringify(body),
    signal: AbortSignal.timeout(CommandTimeoutMs),
  })
  const reply = (await response.json()) as { value: T & { error?: string; message?: string } }
  if (!response.ok) throw new Error(`WebDriver ${method} ${url}: ${reply.value.error ?? ''} ${reply.value.message ?? ''}`)
  return reply.value
}

export async function startDriver(env: NodeJS.ProcessEnv): Promise<Driver> {
  const port = await freePort()
  const child: ChildProcess = spawn(DriverPath, [`--port=${String(port)}`], { env, stdio: 'ignore' })
  const url = `http://127.0.0.1:${String(port)}`
  const started = Date.now()
  for (;;) {
    if (child.exitCode !== null) throw new Error(`WebKitWebDriver ended with ${String(child.exitCode)}`)
    try {
      await command('GET', `${url}/status`)
      break
    } catch (error) {
      if (Date.now() - started > CommandTimeoutMs) throw error
      await new Promise((resolve) => setTimeout(resolve, 100))
    }
  }
  return {
    url,
    pid: child.pid ?? 0,
    stop: () =>
      new Promise<void>((resolve) => {
        if (child.exitCode !== null) {
          resolve()
          return
        }
        child.once('exit', () => {
          resolve()
        })
        child.kill('SIGTERM')
      }),
  }
}

export interface Session {
  execute: <T>(script: string, args?: unknown[]) => Promise<T>
  // The window's content as PNG bytes.
  screenshot: () => Promise<Buffer>
  // Presses the element the XPath finds, at its middle, with the driver's own
  // pointer: the press meets whatever the program draws there, as a user's does.
  click: (xpath: string) => Promise<void>
  // Resizes the program's window as a user would drag it.
  setWindowSize: (width: number, height: number) => Promise<void>
  // The page's open confirmation or alert, and the user's answer to it.
  close: () => Promise<void>
}

// Starts the program as the driver's browser; every session is a new process.
export async function startProgram(driver: Driver, program: string): Promise<Session> {
  const created = await command<{ sessionId: string }>('POST', `${driver.url}/session`, {
    capabilities: { alwaysMatch: { 'webkitgtk:browserOptions': { binary: program, args: [] } } },
  })
  const base = `${driver.url}/session/${created.sessionId}`
  return {
    execute: (script, args = []) => command('POST', `${base}/execute/sync`, { script, args }),
    click: async (xpath) => {
      const found = await command<Record<string, string>>('POST', `${base}/element`, { using: 'xpath', value: xpath })
      await command('POST', `${base}/element/${Object.values(found)[0]}/click`, {})
    },
    screenshot: async () => Buffer.from(await command<string>('GET', `${base}/screenshot`), 'base64'),
    setWindowSize: async (width, height) => {
      await command('POST', `${base}/window/rect`, { width, height })
    },
    close: async () => {
      await command('DELETE', base)
    },
  }
}

export async function waitFor<T>(read: () => Promise<T>, accept: (value: T) => boolean, what: string, timeoutMs = 20_000): Promise<T> {
  const started = Date.now()
  for (;;) {
    const value = await read().catch(() => undefined)
    if (value !== undefined && accept(value)) return value
    if (Date.now() - started > timeoutMs) throw new Error(`timed out waiting for ${what}`)
    await new Promise((resolve) => setTimeout(resolve, 200))
  }
}
