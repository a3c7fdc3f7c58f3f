import { RoleRules as R } from '../../platform/auth/roles.ts'
import { lazyArea } from '../../platform/routing/lazyArea.ts'
import { rolesOf as roles, type ScreenDeclaration } from '../../platform/routing/screenDeclaration.ts'
import { PlaceholderPage as Later } from '../../shared/menu/PlaceholderPage.tsx'

const clinic = lazyArea(() => import('./clinicArea.ts'))
const ConsultationsScreen = clinic((area) => area.ConsultationsScreen)
const AppointmentsScreen = clinic((area) => area.AppointmentsScreen)

// The clinic and the laboratory; the placeholder where not built yet.
export const clinicScreens: readonly ScreenDeclaration[] = [
  { path: '/operations/clinic/appointments', screen: AppointmentsScreen, guard: roles(R.clinicAppointments) },
  { path: '/operations/clinic/consultations', screen: ConsultationsScreen, guard: roles(R.clinicConsultations) },
  { path: '/operations/clinic/patientrecord', screen: Later, guard: roles(R.patientRecords) },
  { path: '/administrative/laboratory/labreferences', screen: Later, guard: roles(R.labReferences) },
  { path: '/operations/laboratory/labtests', screen: Later, guard: roles(R.labTests) },
  { path: '/operations/laboratory/labresults', screen: Later, guard: roles(R.labResults) },
]
