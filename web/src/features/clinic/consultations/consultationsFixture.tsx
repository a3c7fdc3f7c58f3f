import { QueryClient, QueryClientProvider } from '@tanstack/react-query'
import { render } from '@testing-library/react'
import type { ReactNode } from 'react'
import { BusinessContext } from '../../../platform/api/requestIdentity.ts'
import { SettingsContext, type SettingsContextValue } from '../../../platform/settings/useSettings.ts'
import { fakeRoutes, service } from '../../../test/service.ts'
import { clinicData, clinicRoutes, type ClinicData } from '../fakeRoutes.ts'
import { ConsultationsScreen } from './ConsultationsScreen.tsx'

const settings = { apiSettings: { config: {} }, config: {}, settings: {}, formatCurrency: (amount: number) => amount.toFixed(2) } as unknown as SettingsContextValue

// A clinic of business "acme", outlet 1, served by the fake's clinic.
export function clinicAtOutletOne(): ClinicData {
  sessionStorage.clear()
  BusinessContext.setCurrentTenant('acme')
  BusinessContext.setCurrentOutletId(1)
  const data = clinicData()
  service.use(fakeRoutes(clinicRoutes, data))
  return data
}

export const showConsultations = () => showClinic(<ConsultationsScreen canSeeRecords />)

export function showClinic(view: ReactNode) {
  return render(
    <QueryClientProvider client={new QueryClient({ defaultOptions: { queries: { retry: false } } })}>
      <SettingsContext.Provider value={settings}>
        {view}
      </SettingsContext.Provider>
    </QueryClientProvider>,
  )
}
