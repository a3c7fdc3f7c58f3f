import type { IncomingMessage } from 'node:http'
import { issueToken, type BusinessModel, type FakeBusiness } from './businessModel.ts'

// The business service's set-up, sign-in, menu and settings calls, answered
// from the model: a status and a body (undefined when the route is not one of them).
export interface Answer {
  status: number
  body: unknown
  problem?: boolean
}

const envelope = (data: unknown): Answer => ({ status: 200, body: { success: true, data, message: 'OK', errors: null } })
const problem = (status: number, title: string, errorCode: string): Answer => ({ status, body: { status, title, errorCode }, problem: true })

const header = (request: IncomingMessage, name: string): string => String(request.headers[name.toLowerCase()] ?? '')

function businessRecord(business: FakeBusiness, deviceId: string) {
  const device = business.outlets.flatMap((outlet) => outlet.devices).find((candidate) => candidate.id === deviceId)
  return { ...business, ...(device ? { device } : {}) }
}

function registerDevice(model: BusinessModel, request: IncomingMessage, body: Record<string, unknown>): Answer {
  const business = model.businesses.get(header(request, 'BusinessId'))
  const outlet = business?.outlets.find((candidate) => String(candidate.id) === header(request, 'OutletId'))
  if (!business || !outlet) return problem(404, 'Outlet not found', 'Quillmar.Tenant.OutletNotFound')
  const { approver } = model
  const approved =
    body.approverOtp === approver.otp || (body.approverUsername === approver.username && body.approverPassword === approver.password)
  if (!approved) return problem(403, 'Administrator approval is required to register this device.', 'Quillmar.Auth.Forbidden')
  const device = { id: String(body.id), description: String(body.description), pointOfSaleId: outlet.devices.length + 1 }
  outlet.devices.push(device)
  return envelope(device)
}

function login(model: BusinessModel, body: Record<string, unknown>): Answer {
  const user = model.users.get(String(body.username))
  if (!user || user.password !== body.password) return problem(401, 'Invalid username or password.', 'Quillmar.Auth.InvalidCredentials')
  return envelope({ user: { ...user, password: undefined, id: user.username.length, token: issueToken(user, model.tokenTiming) } })
}

function changeExpiredPassword(model: BusinessModel, body: Record<string, unknown>): Answer {
  const user = model.users.get(String(body.username))
  if (!user || user.password !== body.currentPassword) return problem(401, 'Invalid username or password.', 'Quillmar.Auth.InvalidCredentials')
  user.password = String(body.newPassword)
  user.passwordStatus = 1
  return envelope({ changed: true })
}

const SettingsDocument = {
  config: { companyName: 'Acme Foods', authTimeout: 0, taxRate: 7.5 },
  currency: { code: 'NGN', symbol: '₦', decimalPlaces: 2 },
  settingGroups: [],
}

export function businessAnswer(model: BusinessModel, request: IncomingMessage, method: string, path: string, text: string): Answer | undefined {
  const body = (text === '' ? {} : JSON.parse(text)) as Record<string, unknown>
  const cloud = /^\/business\/cloud\/([^/]+)$/.exec(path)
  if (method === 'GET' && cloud) {
    const business = model.businesses.get(decodeURIComponent(cloud[1]))
    return business ? envelope(businessRecord(business, header(request, 'DeviceId'))) : problem(404, 'Business not found', 'Quillmar.Business.NotFound')
  }
  const route = `${method} ${path}`
  if (route === 'POST /business/devices') return registerDevice(model, request, body)
  if (route === 'POST /login') return login(model, body)
  if (route === 'POST /change-expired-password') return changeExpiredPassword(model, body)
  if (route === 'GET /user/menu') return envelope(model.menu)
  if (route === 'GET /settings' || route === 'GET /settings/bootstrap') return envelope(SettingsDocument)
  if (route === 'GET /system/integration-test/status') return envelope({ enabled: false })
  return undefined
}
