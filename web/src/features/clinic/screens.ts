import { RoleRules as R } from '../../platform/auth/roles.ts'
import { rolesOf as roles, type ScreenDeclaration } from '../../platform/routing/screenDeclaration.ts'
import { PlaceholderPage as Later } from '../../shared/menu/PlaceholderPage.tsx'

// The clinic and the laboratory; the placeholder until built.
export const clinicScreens: readonly ScreenDeclaration[] = [
  { path: '/operations/clinic/appointments', screen: Later, guard: roles(R.clinicAppointments) },
  { path: '/operations/clinic/consultations', screen: Later, guard: roles(R.clinicConsultations) },
  { path: '/operations/clinic/patientrecord', screen: Later, guard: roles(R.patientRecords) },
  { path: '/administrative/laboratory/labreferences', screen: Later, guard: roles(R.labReferences) },
  { path: '/operations/laboratory/labtests', screen: Later, guard: roles(R.labTests) },
  { path: '/operations/laboratory/labresults', screen: Later, guard: roles(R.labResults) },
]
