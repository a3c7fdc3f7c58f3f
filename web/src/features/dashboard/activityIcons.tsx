import { ArrowLeftRight, CalendarClock, PackageMinus, Tag, Truck, Undo2, type LucideIcon } from 'lucide-react'
import type { ActivityType } from './activityTypes.ts'

// Each activity's icon and the tone it is drawn in.
export const ActivityIcons: Readonly<Record<ActivityType, { Icon: LucideIcon; tone: 'danger' | 'warning' | 'info' | 'success' | 'brand' }>> = {
  lowstock: { Icon: PackageMinus, tone: 'danger' },
  expiring: { Icon: CalendarClock, tone: 'warning' },
  refunds: { Icon: Undo2, tone: 'info' },
  transfers: { Icon: ArrowLeftRight, tone: 'brand' },
  newprices: { Icon: Tag, tone: 'success' },
  receives: { Icon: Truck, tone: 'info' },
}
