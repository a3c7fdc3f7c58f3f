// The business data the fake service answers from: businesses with their
// outlets and devices, users and their tokens. Journeys change it freely.

export interface FakeDevice {
  id: string
  description: string
  pointOfSaleId: number
}

export interface FakeOutlet {
  id: number
  name: string
  devices: FakeDevice[]
}

export interface FakeBusiness {
  businessId: string
  hostName: string
  businessName: string
  isDemo: boolean
  // The outlet a demonstration business always uses.
  selectedOutletId?: number
  // A demonstration business of several outlets names none until a device has
  // chosen one, and from then on always uses the device's choice.
  keepsChosenOutlet?: boolean
  requiresDeviceRegistration: boolean
  allowsPasswordChanges: boolean
  outlets: FakeOutlet[]
}

export interface FakeUser {
  username: string
  password: string
  firstName: string
  lastName: string
  roleString: string
  passwordStatus: number | string
}

// The name a user's sales and cash records carry.
export const fullName = (user: FakeUser): string => `${user.firstName} ${user.lastName}`

// How the next tokens are dated, in seconds from now.
export interface TokenTiming {
  issuedAgoSec: number
  lifetimeSec: number
}

export interface BusinessModel {
  businesses: Map<string, FakeBusiness>
  users: Map<string, FakeUser>
  approver: { username: string; password: string; otp: string }
  tokenTiming: TokenTiming
  menu: Record<string, unknown>[]
}

export const DefaultTokenTiming: TokenTiming = { issuedAgoSec: 0, lifetimeSec: 3600 }

const base64url = (value: unknown): string => Buffer.from(JSON.stringify(value)).toString('base64url')

export function issueToken(user: FakeUser, timing: TokenTiming, now = Date.now()): string {
  const iat = Math.floor(now / 1000) - timing.issuedAgoSec
  return `${base64url({ alg: 'none', typ: 'JWT' })}.${base64url({ sub: user.username, iat, exp: iat + timing.lifetimeSec })}.journey`
}

export function createBusinessModel(): BusinessModel {
  const user = (username: string, roleString: string, passwordStatus: number | string = 1): [string, FakeUser] => [
    username,
    { username, password: `${username}-pass`, firstName: username.charAt(0).toUpperCase() + username.slice(1), lastName: 'Tester', roleString, passwordStatus },
  ]
  return {
    businesses: new Map([
      [
        'acme',
        {
          businessId: 'acme',
          hostName: 'acme',
          businessName: 'Acme Foods',
          isDemo: false,
          requiresDeviceRegistration: true,
          allowsPasswordChanges: true,
          outlets: [
            { id: 1, name: 'Main Street', devices: [] },
            { id: 2, name: 'Harbour', devices: [] },
          ],
        },
      ],
      [
        'solo',
        {
          businessId: 'solo',
          hostName: 'solo',
          businessName: 'Solo Traders',
          isDemo: false,
          requiresDeviceRegistration: false,
          allowsPasswordChanges: true,
          outlets: [{ id: 5, name: 'Corner Shop', devices: [] }],
        },
      ],
    ]),
    users: new Map([user('ada', '12, 27, 30'), user('norole', ''), user('expiring', '12', 'Expired'), user('admin', '12, 33, 16'), user('refunder', '12, 49, 15'), user('cashier', '12, 49'), user('cataloguer', '94, 4, 187, 11'), user('pricer', '4, 187, 122, 6, 101'), user('bookkeeper', '12, 27, 30, 50, 70, 86, 92, 133, 193'), user('frontdesk', '194, 193, 24'), user('clinician', '134, 135, 136, 179, 180, 181'), user('housekeeper', '195, 222, 196, 217'), user('orderdesk', '12, 264'), user('purchaser', '12, 186, 187'), user('people', '12, 22, 27, 28, 29, 30, 42, 43, 44, 45, 46, 47, 48, 118, 123, 132, 210, 214, 219, 224, 225, 257, 263'), user('stockman', '12, 14, 112, 187'), user('host', '12')]),
    approver: { username: 'admin', password: 'admin-pass', otp: '246810' },
    tokenTiming: { ...DefaultTokenTiming },
    menu: [
      { id: 1, section: 'Admin', group: 'Devices', key: 'ManageDevices', label: 'Manage Devices', icon: 'device', type: 'page' },
      { id: 2, section: 'Operations', group: 'Stocks', key: 'Batches', label: 'Batches', icon: 'box', type: 'page' },
      { id: 3, section: 'Sales', group: 'Sales', key: 'Pending', label: 'Pending Sales', icon: 'clock', type: 'page' },
      { id: 4, section: 'Reports', group: 'InventoryReport', key: 'Position', label: 'Stock position', icon: 'chart', type: 'page' },
    ],
  }
}
