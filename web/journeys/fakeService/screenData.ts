import { dashboardData, dashboardRoutes, type DashboardData } from '../../src/features/dashboard/fakeRoutes.ts'
import { deviceData, deviceRoutes, type DeviceData } from '../../src/features/devices/fakeRoutes.ts'
import { customerData, customerRoutes } from '../../src/features/customers/fakeRoutes.ts'
import { supportRoutes } from '../../src/features/support/fakeRoutes.ts'
import { catalogueData, catalogueRoutes, type CatalogueData } from '../../src/features/catalogue/fakeRoutes.ts'
import { mount, type MountedRoutes } from '../../src/test/fakeRoute.ts'

export { HostPassword } from '../../src/features/support/fakeRoutes.ts'

// What the fake service answers for the screens: each area's routes over its data.
export type ScreenData = DeviceData & DashboardData & { catalogue: CatalogueData }

export function screenData(): ScreenData {
  return { ...deviceData(), ...dashboardData(), catalogue: catalogueData() }
}

export function screenRoutes(data: ScreenData): MountedRoutes[] {
  return [mount(deviceRoutes, data), mount(dashboardRoutes, data), mount(supportRoutes, null), mount(customerRoutes, customerData()), mount(catalogueRoutes, data.catalogue)]
}
