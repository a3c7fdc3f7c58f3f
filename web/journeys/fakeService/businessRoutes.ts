import { envelope, problem, type FakeAnswer as Answer, type FakeRequest, type FakeRoute } from '../../src/test/fakeRoute.ts'
import { issueToken, type BusinessModel, type FakeBusiness } from './businessModel.ts'
import { userIdOf } from '../../src/test/signedInUser.ts'

// The business service's set-up, sign-in, menu and settings calls, answered
// from the model.

// A business that registers no devices knows every device as a till of its own.
function businessRecord({ keepsChosenOutlet, ...business }: FakeBusiness, deviceId: string, outletId: string) {
  const registered = business.outlets.flatMap((outlet) => outlet.devices).find((candidate) => candidate.id === deviceId)
  const device = registered ?? (business.requiresDeviceRegistration || deviceId === '' ? undefined : { id: deviceId, description: 'Front till', pointOfSaleId: 1 })
  const selectedOutletId = keepsChosenOutlet === true ? business.outlets.find((outlet) => String(outlet.id) === outletId)?.id : business.selectedOutletId
  return { ...business, selectedOutletId, ...(device ? { device } : {}) }
}

function registerDevice(model: BusinessModel, { header, body }: FakeRequest): Answer {
  const business = model.businesses.get(header('BusinessId'))
  const outlet = business?.outlets.find((candidate) => String(candidate.id) === header('OutletId'))
  if (!business || !outlet) return problem(404, 'Outlet not found', 'Quillmar.Tenant.OutletNotFound')
  const { approver } = model
  const approved =
    body.approverOtp === approver.otp || (body.approverUsername === approver.username && body.approverPassword === approver.password)
  if (!approved) return problem(403, 'Administrator approval is required to register this device.', 'Quillmar.Auth.Forbidden')
  const device = { id: String(body.id), description: String(body.description), pointOfSaleId: outlet.devices.length + 1 }
  outlet.devices.push(device)
  return envelope(device)
}

function login(model: BusinessModel, { body }: FakeRequest): Answer {
  const user = model.users.get(String(body.username))
  if (!user || user.password !== body.password) return problem(401, 'Invalid username or password.', 'Quillmar.Auth.InvalidCredentials')
  return envelope({ user: { ...user, password: undefined, id: userIdOf(user.username), token: issueToken(user, model.tokenTiming) } })
}

function changeExpiredPassword(model: BusinessModel, { body }: FakeRequest): Answer {
  const user = model.users.get(String(body.username))
  if (!user || user.password !== body.currentPassword) return problem(401, 'Invalid username or password.', 'Quillmar.Auth.InvalidCredentials')
  user.password = String(body.newPassword)
  user.passwordStatus = 1
  return envelope({ changed: true })
}

export const businessRoutes: FakeRoute<BusinessModel>[] = [
  {
    method: 'GET',
    path: '/business/cloud/:tenant',
    answer: (model, { params, header }) => {
      const business = model.businesses.get(params.tenant)
      return business ? envelope(businessRecord(business, header('DeviceId'), header('OutletId'))) : problem(404, 'Business not found', 'Quillmar.Business.NotFound')
    },
  },
  { method: 'POST', path: '/business/devices', answer: registerDevice },
  { method: 'POST', path: '/login', answer: login },
  { method: 'POST', path: '/change-expired-password', answer: changeExpiredPassword },
  { method: 'GET', path: '/user/menu', answer: (model) => envelope(model.menu) },
]
