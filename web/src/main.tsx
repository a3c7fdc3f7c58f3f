import './index.css'
import { runStartup } from './app/startup.ts'

void runStartup()
