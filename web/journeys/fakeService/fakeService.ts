import { createServer, type IncomingMessage, type ServerResponse } from 'node:http'
import type { AddressInfo } from 'node:net'
import { nameUsers, screenData, screenRoutes, type ScreenData } from './screenData.ts'
import type { AskedRequest } from '../../src/test/fakeRoute.ts'
import { createBusinessModel, fullName, type BusinessModel } from './businessModel.ts'
import { userIdOf } from '../../src/test/signedInUser.ts'
import { businessRoutes } from './businessRoutes.ts'
import { fileHeaders, mount } from '../../src/test/fakeRoute.ts'
import { keyedAnswers } from '../../src/test/keyedAnswers.ts'
import { formBody } from '../../src/test/formBody.ts'
import { reportFakeData, reportRoutes, type ReportFakeData } from '../../src/features/reports/fakeRoutes.ts'
import { fakeReceipts } from '../../src/features/printing/fakeReceiptRoutes.ts'
import { attachHub, createNotificationHub, HubPath, type NotificationHub } from './notificationHub.ts'
import { createSalesFake, type SalesFake } from '../../src/features/sales/fakeService/salesFake.ts'
import { serveSales } from './salesRoutes.ts'
import { addCounterEntry } from '../../src/features/stock/counting/fakeRoutes.ts'
import { cashFixtureSales } from '../../src/features/cashManagement/fakeRoutes.ts'
import { refundFixtureSales } from '../../src/features/sales/refunds/fakeRoutes.ts'

// A stand-in for the business service: the envelope, problem details, the
// reply headers the page reads, real CORS for the page's origins, a request
// log and faults per route.

export interface LoggedRequest {
  method: string
  path: string
  // The query string's parameters.
  query: URLSearchParams
  headers: Record<string, string | string[] | undefined>
  body: string
}

export interface Fault {
  status: number
  body?: unknown
  // Close the connection without an answer.
  drop?: boolean
}

// The release state; each field also goes out in its reply header when set.
export interface ReleaseState {
  backendVersion: string
  updateName: string
  updateSeverity: 'none' | 'optional' | 'required'
  releaseNotesUrl: string
  updateUrl: string
  windowsDownloadUrl: string
  macDownloadUrl: string
  androidDownloadUrl: string
  iosDownloadUrl: string
  deepLinkScheme: string
}

const ReleaseHeaders: Readonly<Record<keyof ReleaseState, string>> = {
  backendVersion: 'X-Backend-Version',
  updateName: 'X-Update-Name',
  updateSeverity: 'X-Update-Severity',
  releaseNotesUrl: 'X-Release-Notes-Url',
  updateUrl: 'X-Update-Url',
  windowsDownloadUrl: 'X-Windows-Download-Url',
  macDownloadUrl: 'X-Mac-Download-Url',
  androidDownloadUrl: 'X-Android-Download-Url',
  iosDownloadUrl: 'X-Ios-Download-Url',
  deepLinkScheme: 'X-Deep-Link-Scheme',
}

const RequestHeaders = [
  'Content-Type',
  'Accept',
  'Authorization',
  'BusinessId',
  'DeviceId',
  'Deployment',
  'OutletId',
  'X-Client-Version',
  'X-Runtime',
  'X-Platform',
  'X-Correlation-Id',
  'X-Requested-With',
  'X-SignalR-User-Agent',
]

const ExposedHeaders = ['X-Server-Local-Time', ...Object.values(ReleaseHeaders), 'X-Correlation-Id', 'Request-Id', 'Content-Disposition']

// The service's local wall clock as it sends it: no zone.
export function serviceLocalTime(now = new Date()): string {
  const local = new Date(now.getTime() - now.getTimezoneOffset() * 60_000)
  return local.toISOString().slice(0, 23)
}

export interface FakeService {
  origin: string
  requests: LoggedRequest[]
  telemetry: Record<string, unknown>[]
  release: ReleaseState
  screens: ScreenData
  business: BusinessModel
  reports: ReportFakeData
  hub: NotificationHub
  // The sales and their receipts, with the printing journeys' receipts printed before.
  sales: SalesFake
  setFault: (route: string, fault: Fault | null) => void
  // An outage: the service stops answering, keeping what it holds, and comes
  // back on the same address.
  halt: () => Promise<void>
  resume: () => Promise<void>
  // A counter's phone: adds a count entry to a session and announces it through the hub.
  countEntry: (sessionId: number, productId: number, quantity: number) => void
  stop: () => Promise<void>
}

function readBody(request: IncomingMessage): Promise<Buffer> {
  return new Promise((resolve, reject) => {
    const chunks: Buffer[] = []
    request.on('data', (chunk: Buffer) => chunks.push(chunk))
    request.on('end', () => {
      resolve(Buffer.concat(chunks))
    })
    request.on('error', reject)
  })
}

function jsonBody(text: string): Record<string, unknown> {
  try {
    const parsed: unknown = text === '' ? {} : JSON.parse(text)
    // A bare JSON value (a status sent as true) reaches the routes as `value`.
    return typeof parsed === 'object' && parsed !== null ? (parsed as Record<string, unknown>) : { value: parsed }
  } catch {
    return {}
  }
}

function routeOf(method: string, path: string): string {
  return `${method} ${path}`
}

// Port 0 takes a free port.
export async function startFakeService(allowedOrigins: readonly string[], port = 0): Promise<FakeService> {
  const requests: LoggedRequest[] = []
  const telemetry: Record<string, unknown>[] = []
  const faults = new Map<string, Fault>()
  const business = createBusinessModel()
  const userName = (username: string): string | null => {
    const user = business.users.get(username)
    return user ? fullName(user) : null
  }
  const sales = createSalesFake({
    printedReceipts: fakeReceipts().map((receipt) => receipt.printData),
    staffName: userName,
    outletName: (businessId, outletId) => business.businesses.get(businessId)?.outlets.find((outlet) => String(outlet.id) === outletId)?.name ?? null,
  })
  // One sales store: the refund lookup, the cash control and the reports read
  // the sales the till makes, beside those their screens are tried on.
  sales.book.earlier.push(...refundFixtureSales(), ...cashFixtureSales())
  const tillSales = () => sales.book.tillSales()
  const screens = screenData(tillSales)
  nameUsers(screens, userName)
  // The cash control knows the business's users as its staff: a user's id, the name their sales carry.
  screens.cash.staff = () => [...business.users.values()].map((user) => ({ staffId: userIdOf(user.username), staffName: fullName(user) }))
  const routes = [mount(businessRoutes, business), ...screenRoutes(screens)]
  const keyed = keyedAnswers()
  const hub = createNotificationHub()
  const reports = reportFakeData(tillSales)
  const reportAnswer = mount(reportRoutes, reports)
  const release: ReleaseState = {
    backendVersion: '2.0.53.4675',
    updateName: '',
    updateSeverity: 'none',
    releaseNotesUrl: '',
    updateUrl: '',
    windowsDownloadUrl: '',
    macDownloadUrl: '',
    androidDownloadUrl: '',
    iosDownloadUrl: '',
    deepLinkScheme: 'quillmar',
  }
  const releaseHeaders = (): Record<string, string> =>
    Object.fromEntries(
      (Object.keys(ReleaseHeaders) as (keyof ReleaseState)[])
        .filter((field) => release[field] !== '')
        .map((field) => [ReleaseHeaders[field], release[field]]),
    )

  const corsHeaders = (request: IncomingMessage): Record<string, string> => {
    const origin = request.headers.origin
    if (!origin || !allowedOrigins.includes(origin)) return {}
    return {
      'Access-Control-Allow-Origin': origin,
      'Access-Control-Allow-Credentials': 'true',
      'Access-Control-Expose-Headers': ExposedHeaders.join(', '),
      Vary: 'Origin',
    }
  }

  const send = (request: IncomingMessage, response: ServerResponse, status: number, body: unknown, type = 'application/json'): void => {
    const text = body === undefined ? '' : JSON.stringify(body)
    response.writeHead(status, {
      ...corsHeaders(request),
      ...(text === '' ? {} : { 'Content-Type': type }),
      'X-Server-Local-Time': serviceLocalTime(),
      ...releaseHeaders(),
      'X-Correlation-Id': String(request.headers['x-correlation-id'] ?? ''),
      'Request-Id': String(requests.length),
    })
    response.end(text)
  }

  const sendEvents = (request: IncomingMessage, response: ServerResponse, events: readonly string[]): void => {
    response.writeHead(200, { ...corsHeaders(request), 'Content-Type': 'text/event-stream', 'Cache-Control': 'no-store' })
    events.forEach((event, index) => {
      setTimeout(() => {
        response.write(event)
        if (index === events.length - 1) response.end()
      }, index * 50)
    })
  }

  const envelope = (data: unknown): unknown => ({ success: true, data, message: 'OK', errors: null, timestamp: serviceLocalTime() })

  const handle = async (request: IncomingMessage, response: ServerResponse): Promise<void> => {
    const method = request.method ?? 'GET'
    const { pathname: path, searchParams: query } = new URL(request.url ?? '/', 'http://127.0.0.1')
    if (method === 'OPTIONS') {
      response.writeHead(204, {
        ...corsHeaders(request),
        'Access-Control-Allow-Methods': 'GET, POST, PUT, PATCH, DELETE',
        'Access-Control-Allow-Headers': RequestHeaders.join(', '),
        'Access-Control-Max-Age': '600',
      })
      response.end()
      return
    }
    const bytes = await readBody(request)
    const body = bytes.toString('utf8')
    requests.push({ method, path, query, headers: request.headers, body })
    const fault = faults.get(routeOf(method, path))
    if (fault?.drop) {
      request.socket.destroy()
      return
    }
    if (fault) {
      send(request, response, fault.status, fault.body, 'application/problem+json')
      return
    }
    const asked: AskedRequest = {
      method,
      path,
      query,
      header: (name) => String(request.headers[name.toLowerCase()] ?? ''),
      body: (await formBody(request.headers['content-type'] ?? '', new Uint8Array(bytes))) ?? jsonBody(body),
    }
    const report = reportAnswer(asked)
    if (report?.file) {
      response.writeHead(report.status, { ...corsHeaders(request), ...fileHeaders(report.file) })
      response.end(report.file.text)
      return
    }
    if (report) {
      send(request, response, report.status, report.body, report.problem ? 'application/problem+json' : 'application/json')
      return
    }
    if (await serveSales(sales, request, response, body, send)) return
    const answer = keyed(method, path, asked.body, () => routes.reduce<ReturnType<(typeof routes)[number]>>((found, route) => found ?? route(asked), null))
    if (answer?.drop) {
      // Cut after the headers: the browser may resend a request whose connection
      // closed before any answer, but never one that was partly answered.
      response.writeHead(200, { ...corsHeaders(request), 'Content-Type': 'application/json' })
      response.write('{"success":')
      setTimeout(() => request.socket.destroy(), 20)
    } else if (answer?.events) {
      sendEvents(request, response, answer.events)
    } else if (method === 'POST' && path === `${HubPath}/negotiate`) {
      send(request, response, 200, hub.negotiate())
    } else if (method === 'GET' && path === '/environment/version') {
      send(request, response, 200, { ...release })
    } else if (method === 'POST' && path === '/client-telemetry') {
      const entries = (JSON.parse(body || '{}') as { entries?: Record<string, unknown>[] }).entries ?? []
      telemetry.push(...entries)
      send(request, response, 204, undefined)
    } else if (answer) {
      send(request, response, answer.status, answer.body, answer.problem ? 'application/problem+json' : 'application/json')
    } else {
      send(request, response, 200, envelope(null))
    }
  }

  const server = createServer((request, response) => {
    handle(request, response).catch(() => {
      response.destroy()
    })
  })
  attachHub(server, hub)
  await new Promise<void>((resolve, reject) => {
    server.once('error', reject)
    server.listen(port, '127.0.0.1', resolve)
  })
  const bound = (server.address() as AddressInfo).port
  const close = (endHub: boolean): Promise<void> =>
    new Promise<void>((resolve) => {
      if (endHub) hub.close()
      else hub.disconnect()
      server.closeAllConnections()
      server.close(() => {
        resolve()
      })
    })
  return {
    origin: `http://127.0.0.1:${String(bound)}`,
    requests,
    telemetry,
    release,
    business,
    reports,
    screens,
    hub,
    sales,
    setFault: (route, fault) => {
      if (fault) faults.set(route, fault)
      else faults.delete(route)
    },
    countEntry: (sessionId, productId, quantity) => {
      addCounterEntry(screens.count, sessionId, productId, quantity)
      hub.push({ type: 'stockCount.counted', data: { sessionId, timestamp: new Date().toISOString() } })
    },
    halt: () => close(false),
    resume: () =>
      new Promise<void>((resolve, reject) => {
        server.once('error', reject)
        server.listen(bound, '127.0.0.1', () => {
          server.off('error', reject)
          resolve()
        })
      }),
    stop: () => {
      if (server.listening) return close(true)
      hub.close()
      return Promise.resolve()
    },
  }
}
