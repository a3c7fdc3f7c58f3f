import { envelope, type FakeRoute } from '../../test/fakeRoute.ts'

// The registered devices the fake business service knows; a deregistration takes effect.
export interface DeviceData {
  devices: { outletId: number; outletName: string; devices: { id: string; description: string; pointOfSaleId: number; isActive: boolean; isCurrentDevice: boolean }[] }[]
}

export const deviceData = (): DeviceData => ({
  devices: [
    {
      outletId: 1,
      outletName: 'Main Street',
      devices: [
        { id: 'device-here', description: 'Front till', pointOfSaleId: 11, isActive: true, isCurrentDevice: true },
        { id: 'device-old', description: 'Back office', pointOfSaleId: 12, isActive: false, isCurrentDevice: false },
      ],
    },
  ],
})

export const deviceRoutes: FakeRoute<DeviceData>[] = [
  { method: 'GET', path: '/devices', answer: (data) => envelope({ outlets: data.devices, unmatchedPosRecords: [] }) },
  {
    method: 'POST',
    path: '/devices/:id/deactivate',
    answer: (data, { params }) => {
      for (const outlet of data.devices) outlet.devices = outlet.devices.filter((device) => device.id !== params.id)
      return envelope({ deactivated: params.id })
    },
  },
]
