import type { FakeService } from './fakeService.ts'

// The demonstration business a new user tries the till with: one outlet it
// always uses, a sign-in filled in for them, and a catalogue to sell from.
export const DemoBusinessId = 'demo'
export const DemoUser = { username: 'demo', password: 'demo' }

export function addDemoBusiness(service: FakeService): void {
  service.business.businesses.set(DemoBusinessId, {
    businessId: DemoBusinessId,
    hostName: DemoBusinessId,
    businessName: 'Quillmar Demo Shop',
    isDemo: true,
    selectedOutletId: 1,
    requiresDeviceRegistration: false,
    allowsPasswordChanges: false,
    outlets: [{ id: 1, name: 'Demo Outlet', devices: [] }],
  })
  service.business.users.set(DemoUser.username, {
    ...DemoUser,
    firstName: 'Demo',
    lastName: 'Cashier',
    roleString: '12, 20, 27, 30',
    passwordStatus: 1,
  })
  service.screens.settingsDocument.config = {
    ...service.screens.settingsDocument.config,
    companyName: 'Quillmar Demo Shop',
    address: '1 Market Road',
    phoneNo: '0800 000 0000',
    showProductImages: false,
    // The demonstration till has no printer: the receipt is looked at on screen.
    defaultReceipt: 0,
  }
  service.sales.seed(60)
}
